/*
 * Binds the component already held in the handle, which must be set because it is dereferenced
 * here.
 */
#include "core/haptics/VibrationServiceInstaller.h"

#include "core/haptics/VibrationService.h"

namespace core {

void VibrationServiceInstaller::InstallBindings(engine::Container& container) {
    container.BindInstance<IVibrationsService>(*vibrationService);
}

} // namespace core
