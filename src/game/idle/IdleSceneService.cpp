/*
 * Builds the idle scene in one coroutine while a curtain blocker is held. The level config comes
 * first, since it names both the road's biomes and the car. The camera anchor gets the finished
 * road, and the curtain is released after a short wait.
 */
#include "game/idle/IdleSceneService.h"

#include "engine/async/Wait.h"
#include "engine/scene/Template.h"
#include "game/traffic/BuildRoad.h"
#include "game/tuning/CarAttachments.h"
#include "highway/player/Vexar_GamePlayManager.h"
#include "highway/road/Vexar_CurvedRoad.h"

namespace game {
namespace {

/// Time for the car to settle and the camera to find it.
constexpr float SETTLE_SECONDS = 0.5F;

} // namespace

IdleSceneService::IdleSceneService(LevelConfigLoader& configLoader, IPlayerCarService& carService,
                                   core::CurtainService& curtain, core::ISaveService& saveService,
                                   SplinePathFollower& cameraAnchor)
    : _configLoader(configLoader),
      _carService(carService),
      _curtain(curtain),
      _saveService(saveService),
      _cameraAnchor(cameraAnchor) {}

engine::Task<> IdleSceneService::SetUp() {
    _curtain.AddBlocker();

    const LevelConfig& level = _configLoader.Load();
    const highway::RoadList& road = BuildRoad(level.idleBiomes);

    _carService.Assign(
        highway::Vexar_GamePlayManager::Instance()->SpawnPlayer(engine::LoadTemplate(level.car)));
    // Asked for only after Assign, so that the answer belongs to the new car. A car without
    // attachments is fine and skips this step.
    if (CarAttachments* attachments = _carService.Attachments()) {
        attachments->SetSaveService(_saveService);
    }
    _cameraAnchor.Init(road);

    // The curtain member is used after this wait, so the service must still be alive when it ends.
    co_await engine::Seconds(SETTLE_SECONDS);
    _curtain.RemoveBlockers();
}

} // namespace game
