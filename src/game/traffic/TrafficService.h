#pragma once

#include <deque>

#include "engine/injection/Installer.h"
#include "engine/injection/Lifecycle.h"
#include "engine/scene/SceneObject.h"
#include "game/car/PlayerCarServices.h"
#include "game/traffic/TrafficConfig.h"

namespace game {

/// The idle road's traffic: cars ahead of the player in alternating lanes, now and then three in a
/// row. Those left behind are removed.
class TrafficService final : public engine::ITickable {
public:
    TrafficService(const TrafficConfig& config, IdlePlayerCarService& playerCarService)
        : _config(config), _playerCarService(playerCarService) {}

    void Tick() override;

private:
    void Spawn();
    void SpawnCar(float spawnMargin);
    void RemoveOldestIfBehind(const engine::SceneObject& player);

    const TrafficConfig& _config;
    IdlePlayerCarService& _playerCarService;

    /// The oldest first.
    std::deque<engine::Handle<engine::SceneObject>> _spawnedCars;
    engine::Handle<engine::SceneObject> _lastSpawnPosition;
    engine::Handle<engine::SceneObject> _player;
    int _lastLaneIndex = 0;
};

class TrafficInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;

    const TrafficConfig* trafficConfig = nullptr;
};

} // namespace game
