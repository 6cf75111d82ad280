/*
 * Registers PauseService as the implementation behind IPauseService in the container it is given.
 */
#include "core/pause/PauseServiceInstaller.h"

#include "core/pause/PauseService.h"

namespace core {

void PauseServiceInstaller::InstallBindings(engine::Container& container) {
    container.Bind<PauseService, IPauseService>();
}

} // namespace core
