/*
 * Takes the current race from the saved car, reports it to analytics, and binds what the race
 * scene runs on. The track builder, player creator and camera come from this installer's own
 * fields, which are dereferenced here and so must be set beforehand. The project config is read
 * from the loader's cache, not loaded here.
 */
#include "game/race/RaceInstaller.h"

#include "core/analytics/IAnalyticsService.h"
#include "core/save/ISaveService.h"
#include "core/scenes/CurtainService.h"
#include "core/scenes/ISceneService.h"
#include "game/car/CameraService.h"
#include "game/car/MobileUserInput.h"
#include "game/car/PlayerCarServices.h"
#include "game/chests/ChestRewardService.h"
#include "game/config/LevelConfigLoader.h"
#include "game/idle/CarUpgradesService.h"
#include "game/progress/CarSavable.h"
#include "game/race/PlayerCreator.h"
#include "game/race/RaceLevelConfig.h"
#include "game/race/RaceSceneService.h"
#include "game/race/TrackBuilder.h"
#include "game/traffic/RaceTrafficService.h"
#include "game/tuning/CarTuningService.h"

namespace game {

void RaceInstaller::InstallBindings(engine::Container& container) {
    CarData& cars = container.Resolve<core::ISaveService>().GetData<CarSavable>().Value();
    const LevelConfig& project = container.Resolve<LevelConfigLoader>().GetCached();
    const int raceIndex = cars.CurrentCar().raceDone;
    container.Resolve<core::IAnalyticsService>().StartRacing(cars.selectedCarIndex, raceIndex);

    container.Bind<RaceSceneService>();
    // `raceDone` counts races from 1 and the list counts from 0, so a car on race 3 gets entry 2.
    // The debug race replaces the config alone; analytics has already received the saved number.
    container.BindInstance(raceConfigDebug != nullptr
                               ? *raceConfigDebug
                               : project.raceLevelConfig->Get(raceIndex - 1));
    container.Bind<MobileUserInput, IUserInput>();

    container.BindInstance(*cameraService);
    container.BindInstance(*playerCreator);
    container.BindInstance(*trackBuilder);
    container.BindInstance(*project.upgradeConfig);

    container.Bind<ChestRewardService>();
    container.Bind<CarUpgradesService>();
    container.Bind<CarTuningService>();
    container.Bind<RacePlayerCarService, IPlayerCarService>();
}

} // namespace game
