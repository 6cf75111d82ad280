/*
 * Registers the services of the idle scene with the container, along with two objects that are set
 * on the installer from outside.
 */
#include "game/idle/IdleCarInstaller.h"

#include "engine/injection/Container.h"
#include "game/car/MobileUserInput.h"
#include "game/car/PlayerCarServices.h"
#include "game/chests/ChestRewardService.h"
#include "game/chests/MilesSystem.h"
#include "game/idle/CarStaminaSystem.h"
#include "game/idle/CarUpgradesService.h"
#include "game/idle/EarnMoneySystem.h"
#include "game/idle/IdleSceneService.h"
#include "game/idle/SplinePathFollower.h"

namespace game {

void IdleCarInstaller::InstallBindings(engine::Container& container) {
    container.Bind<MobileUserInput, IUserInput>();
    container.Bind<IdleSceneService>();
    // This and the next line dereference their fields, so both must be set before the bindings are
    // installed.
    container.BindInstance(*cameraPathFollower);
    container.BindInstance(*chestsConfigAssets);
    container.Bind<MilesSystem>();
    container.Bind<ChestRewardService>();
    // Bound under both types because EarnMoneySystem asks for the class itself and
    // IdleSceneService for the interface.
    container.Bind<IdlePlayerCarService, IPlayerCarService>();
    container.Bind<CarStaminaSystem>();
    container.Bind<EarnMoneySystem>();
    container.Bind<CarUpgradesService>();
}

} // namespace game
