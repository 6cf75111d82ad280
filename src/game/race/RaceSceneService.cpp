/*
 * Runs a race from setup to its end. Initialize builds the road, the gates and the car behind the
 * curtain and starts the clock; Tick then updates the clock and the progress until the time is up.
 * Gates and collisions report in through the Commit methods and Damage, and the outcome leaves
 * through the events. The game-over flag is the switch they share: it stops Tick and Damage, and
 * Revive clears it.
 */
#include "game/race/RaceSceneService.h"

#include "core/scenes/CurtainService.h"
#include "core/scenes/ISceneService.h"
#include "core/shared/IDamageable.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"
#include "game/car/CameraService.h"
#include "game/car/CarPlayerActor.h"
#include "game/car/IPlayerCarService.h"
#include "game/config/LevelConfigLoader.h"
#include "game/race/RaceLevelConfig.h"
#include "game/race/TrackBuilder.h"
#include "game/traffic/BuildRoad.h"
#include "game/traffic/RaceTrafficService.h"
#include "highway/player/Vexar_GamePlayManager.h"
#include "vehicle/input/Drovik_Inputs.h"

namespace game {

using engine::Vec3;

namespace {

/// Makes up for the time that the curtain takes to lift.
constexpr float START_GRACE_SECONDS = 0.5F;

/// Added to an idle timer, which stands at -1: the clock shows 14.
constexpr int REVIVE_SECONDS = 15;

// A car hit at 100 km/h goes on at 30.
constexpr float SPEED_KEPT_AFTER_HIT = 0.3F;
constexpr float NO_PROGRESS = -1.0F;

// Kept per run and not in the service, so that the static IsGameOver can read it without an
// instance.
struct LatestRace {
    bool isGameOver = false;
};

} // namespace

RaceSceneService::RaceSceneService(const RaceLevelConfig& raceConfig, TrackBuilder& trackBuilder,
                                   CameraService& cameraService, IPlayerCarService& carService,
                                   RaceTrafficService& trafficService,
                                   core::CurtainService& curtainService,
                                   LevelConfigLoader& configLoader,
                                   core::ISceneService& sceneService)
    : _raceConfig(raceConfig),
      _trackBuilder(trackBuilder),
      _cameraService(cameraService),
      _carService(carService),
      _trafficService(trafficService),
      _curtainService(curtainService),
      _configLoader(configLoader) {
    // A time-out behind the closing curtain would stop the time that the scene switch waits on.
    sceneService.OnBeforeSceneLoad.Subscribe(this, [this] { _timer.Pause(); });
}

bool RaceSceneService::IsGameOver() {
    return engine::PerRun<LatestRace>().isGameOver;
}

Vec3 RaceSceneService::StartPosition() const {
    return _trackBuilder.StartPoint();
}

Vec3 RaceSceneService::EndPosition() const {
    return _trackBuilder.LastPoint();
}

void RaceSceneService::Initialize() {
    engine::LogInfo("Prepare race ");
    SetGameOver(false);
    // The blocker goes up before the slow work and comes down last, so the curtain does not lift
    // on a half-built race.
    _curtainService.AddBlocker();
    _trafficService.SetSceneService(*this);

    _config = &_configLoader.Load();
    // The order matters: the gates are placed along the road's path points, so the road has to
    // exist before the track is built.
    BuildRoad(_config->racingBiomes);
    _trackBuilder.Build(_raceConfig);
    SpawnCar();

    _timer.Start(_raceConfig.timeSec.at(0) + START_GRACE_SECONDS, true);
    OnRaceStarted.Invoke();
    _curtainService.RemoveBlockers();
}

void RaceSceneService::SpawnCar() {
    const engine::Template& car = engine::LoadTemplate(_config->car);
    auto& player = highway::Vexar_GamePlayManager::Instance()->SpawnPlayer(car);

    _carService.Assign(player);
    _cameraService.SetFollow(player.Object());
}

void RaceSceneService::Tick() {
    // While the game is over the clock is not updated, so TimeOut runs once and not on every
    // frame.
    if (IsGameOver() || _carService.Player() == nullptr) {
        return;
    }

    _timer.Update();
    UpdateProgress(&_carService.Player()->Object());

    if (_timer.SecondsLeft() <= 0) {
        TimeOut();
    }
}

void RaceSceneService::UpdateProgress(const engine::SceneObject* playerTransform) {
    if (playerTransform == nullptr) {
        OnProgressChanged.Invoke(NO_PROGRESS);
        return;
    }

    // Both distances are straight lines from the start, not lengths along the road. With the
    // finish 2000 metres away, a car 500 metres from the start is at 0.25.
    const float progress =
        engine::InverseLerp(0.0F, glm::distance(StartPosition(), EndPosition()),
                            glm::distance(StartPosition(), playerTransform->Position()));
    // A car that is knocked back or respawned reports nothing until it passes its best point
    // again.
    if (progress > _lastProgress) {
        _lastProgress = progress;
        OnProgressChanged.Invoke(progress);
    }
}

void RaceSceneService::CommitPassedGate() {
    ++_passedGates;

    // Entry 0 is the starting time, so the count, already raised, is the index of this gate's
    // bonus: the first gate reads entry 1. With times of 30 and 10 the second gate adds nothing.
    // The cast drops fractions, so 7.5 adds 7 and the event reports the same 7.
    if (_passedGates < std::ssize(_raceConfig.timeSec)) {
        const auto bonus = static_cast<int>(_raceConfig.timeSec[_passedGates]);
        _timer.Add(bonus);
        OnTimeLeftIncreased.Invoke(bonus);
    }

    engine::LogInfo("Passed gate count = {}", _passedGates);
}

void RaceSceneService::CommitFinish() {
    // Winning does not set the game-over flag, so Tick goes on; the paused clock is what keeps a
    // won race from timing out.
    _timer.Pause();
    OnWinOver.Invoke();
    _trafficService.StopAllCars();
    engine::LogInfo("Finished race!");
}

void RaceSceneService::TimeOut() {
    engine::Time::SetScale(0.0F);
    SetGameOver(true);
    _carService.Player()->FullStop();
    OnGameOver.Invoke();
}

// Undoes TimeOut step by step: the flag, which lets Tick run again, then the clock, the engine and
// the time scale. The listeners hear of it once the game is moving.
void RaceSceneService::Revive() {
    SetGameOver(false);
    _timer.Reset();
    _timer.Add(REVIVE_SECONDS);

    _carService.Player()->StartEngine();
    engine::Time::SetScale(1.0F);
    OnRevived.Invoke();
}

void RaceSceneService::Damage(Vec3 collisionPoint, int value, bool isCritical) {
    if (IsGameOver()) {
        return;
    }

    CarPlayerActor& car = *_carService.Player();
    if (isCritical) {
        car.FullStop();
    }

    _carService.Input()->brakeInput = 1.0F;
    _carService.Input()->throttleInput = 0.0F;

    auto& body = car.Object().Require<engine::Rigidbody>();
    // The velocity is scaled, not set, so the direction is kept, and repeated hits compound: two
    // leave 9 percent of the speed.
    body.SetVelocity(body.Velocity() * SPEED_KEPT_AFTER_HIT);

    auto& health = car.Object().Require<core::IDamageable>();
    health.Damage(static_cast<float>(value), collisionPoint);

    // A wreck is restarted when it respawns; nothing else would restart a survivor.
    if (isCritical && health.GetHealth() > 0) {
        car.StartEngine();
    }
}

void RaceSceneService::SetGameOver(bool isGameOver) {
    engine::PerRun<LatestRace>().isGameOver = isGameOver;
}

} // namespace game
