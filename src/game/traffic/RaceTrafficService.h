#pragma once

#include <array>
#include <vector>

#include "engine/injection/Installer.h"
#include "engine/injection/Lifecycle.h"
#include "engine/scene/SceneObject.h"
#include "game/car/IPlayerCarService.h"
#include "game/race/RaceLevelConfig.h"
#include "game/traffic/TrafficConfig.h"

namespace game {

class RaceSceneService;
class SimpleTrafficCar;

/// A race's traffic: a stream of cars in each lane, the left one with the race's own direction and
/// speed. Those left behind are removed.
class RaceTrafficService final : public engine::ITickable {
public:
    RaceTrafficService(const TrafficConfig& config, const RaceLevelConfig& levelConfig,
                       IPlayerCarService& playerCarService)
        : _config(config), _levelConfig(levelConfig), _playerCarService(playerCarService) {}

    /// Whom the cars tell when they hit the player.
    void SetSceneService(RaceSceneService& value) { _raceSceneService = &value; }

    /// Freezes the traffic for good, and stops the player's car.
    void StopAllCars();

    void Tick() override;

private:
    void Spawn(int laneIndex);
    void RemoveCarsBehind();

    const TrafficConfig& _config;
    const RaceLevelConfig& _levelConfig;
    IPlayerCarService& _playerCarService;
    RaceSceneService* _raceSceneService = nullptr;

    std::vector<engine::Handle<SimpleTrafficCar>> _spawnedCars;

    /// The last spawned car of each lane.
    std::array<engine::Handle<engine::SceneObject>, 2> _lastSpawnPositions;
    engine::Handle<engine::SceneObject> _player;
    bool _isPaused = false;
};

class RaceTrafficInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;

    const TrafficConfig* trafficConfig = nullptr;
};

} // namespace game
