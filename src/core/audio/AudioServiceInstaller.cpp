/*
 * Binds IAudioService to the component that the audioService handle already points to.
 */
#include "core/audio/AudioServiceInstaller.h"

#include "core/audio/AudioService.h"

namespace core {

void AudioServiceInstaller::InstallBindings(engine::Container& container) {
    container.BindInstance<IAudioService>(*audioService);
}

} // namespace core
