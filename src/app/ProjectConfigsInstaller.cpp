/*
 * Sets the frame rate and binds three configs by reference; AddConfigs must fill the pointers
 * first, since InstallBindings dereferences them unchecked.
 */
#include "app/ProjectConfigsInstaller.h"

#include "engine/scene/Time.h"

namespace app {

namespace {

constexpr int FRAMES_PER_SECOND = 60;

} // namespace

void ProjectConfigsInstaller::InstallBindings(engine::Container& container) {
    engine::Time::SetTargetFrameRate(FRAMES_PER_SECOND);

    container.BindInstance(appConfigAsset->data);
    container.BindInstance(*chestsInfoConfig);
    container.BindInstance(*allTuningConfig);
}

} // namespace app
