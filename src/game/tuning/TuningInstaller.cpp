/*
 * Binds the tuning service in the container that is passed in.
 */
#include "game/tuning/TuningInstaller.h"

#include "engine/injection/Container.h"
#include "game/tuning/CarTuningService.h"

namespace game {

void TuningInstaller::InstallBindings(engine::Container& container) {
    container.Bind<CarTuningService>();
}

} // namespace game
