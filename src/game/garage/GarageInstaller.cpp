/*
 * Registers the upgrade config, the service for upgrades and the default player car service, the
 * last under its interface so that users depend on IPlayerCarService alone.
 */
#include "game/garage/GarageInstaller.h"

#include "core/save/ISaveService.h"
#include "engine/injection/Container.h"
#include "game/car/PlayerCarServices.h"
#include "game/config/LevelConfigLoader.h"
#include "game/idle/CarUpgradeConfig.h"
#include "game/idle/CarUpgradesService.h"

namespace game {

void GarageInstaller::InstallBindings(engine::Container& container) {
    container.BindInstance(*carUpgradeConfig);
    container.Bind<CarUpgradesService>();
    container.Bind<DefaultPlayerCarService, IPlayerCarService>();
}

} // namespace game
