#pragma once

#include "core/shared/CountdownTimer.h"
#include "engine/injection/Lifecycle.h"
#include "engine/scene/SceneObject.h"

namespace core {
class CurtainService;
class ISceneService;
} // namespace core

namespace game {

class CameraService;
class IPlayerCarService;
class LevelConfigLoader;
class RaceTrafficService;
class TrackBuilder;
struct LevelConfig;
struct RaceLevelConfig;

/// Sets up one race and referees it: the clock runs down, each gate adds seconds, and the last one
/// wins. When the clock runs out the game stands still until the player revives or leaves.
class RaceSceneService final : public engine::IInitializable, public engine::ITickable {
public:
    RaceSceneService(const RaceLevelConfig& raceConfig, TrackBuilder& trackBuilder,
                     CameraService& cameraService, IPlayerCarService& carService,
                     RaceTrafficService& trafficService, core::CurtainService& curtainService,
                     LevelConfigLoader& configLoader, core::ISceneService& sceneService);

    /// Whether the latest race has run out of time, for those who do not hold the service.
    [[nodiscard]] static bool IsGameOver();

    /// It counts unscaled time, so slow motion does not slow it.
    [[nodiscard]] core::CountdownTimer& Timer() { return _timer; }

    [[nodiscard]] const LevelConfig* Config() const { return _config; }
    [[nodiscard]] engine::Vec3 StartPosition() const;
    [[nodiscard]] engine::Vec3 EndPosition() const;

    void CommitPassedGate();
    void CommitFinish();

    /// Lets a race that ran out of time go on.
    void Revive();

    /// A collision with traffic. A critical one stops the car dead.
    void Damage(engine::Vec3 collisionPoint, int value, bool isCritical);

    void UpdateProgress(const engine::SceneObject* playerTransform);

    engine::Event<> OnRaceStarted;
    engine::Event<> OnGameOver;
    engine::Event<> OnWinOver;
    engine::Event<> OnRevived;

    /// The seconds that a gate added.
    engine::Event<int> OnTimeLeftIncreased;

    /// From 0 to 1, never decreasing; -1 when there is no car.
    engine::Event<float> OnProgressChanged;

private:
    void Initialize() override;
    void Tick() override;

    void SpawnCar();
    void TimeOut();
    static void SetGameOver(bool isGameOver);

    core::CountdownTimer _timer;
    const RaceLevelConfig& _raceConfig;
    const LevelConfig* _config = nullptr;
    TrackBuilder& _trackBuilder;
    CameraService& _cameraService;
    IPlayerCarService& _carService;
    RaceTrafficService& _trafficService;
    core::CurtainService& _curtainService;
    LevelConfigLoader& _configLoader;

    int _passedGates = 0;
    float _lastProgress = 0.0F;
};

} // namespace game
