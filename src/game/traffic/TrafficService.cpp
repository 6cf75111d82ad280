/*
 * Keeps one chain of cars ahead of the player, each placed from the car before it, with the player
 * as the first anchor. Tick finds the player, seeds the chain, then tops it up and checks the
 * front of the queue for removal. Spawn picks the lane and the group size, and SpawnCar moves the
 * anchor on.
 */
#include "game/traffic/TrafficService.h"

#include "engine/injection/Container.h"
#include "engine/scene/Random.h"
#include "game/car/CarPlayerActor.h"
#include "game/traffic/TrafficSpawning.h"

namespace game {
namespace {

constexpr int SPAWNS_PER_GROUP = 5;
constexpr int GROUP_SIZE = 3;

} // namespace

void TrafficService::Tick() {
    if (!_player) {
        if (const CarPlayerActor* player = _playerCarService.Player()) {
            _player = player->Object();
        }
        return;
    }

    if (_config.maxCars == 0) {
        return;
    }

    // At the start, and when the last spawned car is gone.
    if (!_lastSpawnPosition) {
        _lastSpawnPosition = _player;
        Spawn();
        return;
    }

    const float distance = glm::distance(_player->Position(), _lastSpawnPosition->Position());
    if (_config.IsWithinSpawnThreshold(distance) && std::ssize(_spawnedCars) < _config.maxCars) {
        Spawn();
    }
    RemoveOldestIfBehind(*_player);
}

void TrafficService::Spawn() {
    // A limit below GROUP_SIZE rules groups out, so a maxCars of 2 gives single cars only.
    const bool isGroup =
        engine::Random().Range(0, SPAWNS_PER_GROUP) == 0 && _config.maxCars >= GROUP_SIZE;
    // Switched once per spawn and not per car, so a group shares its lane. The very first car goes
    // to lane 1.
    _lastLaneIndex = _lastLaneIndex == 0 ? 1 : 0;

    SpawnCar(_config.spawnMarginSoloKm);
    // The count starts at 1 because the solo car above leads the group. Each follower is measured
    // from the car just placed.
    for (int count = 1; isGroup && count < GROUP_SIZE; ++count) {
        SpawnCar(_config.spawnMarginGroupKm);
    }
}

void TrafficService::SpawnCar(float spawnMargin) {
    if (const auto* car =
            SpawnTrafficCar(_config, _lastLaneIndex, *_lastSpawnPosition, spawnMargin)) {
        _lastSpawnPosition = car->Object();
        _spawnedCars.push_back(_lastSpawnPosition);
    }
}

void TrafficService::RemoveOldestIfBehind(const engine::SceneObject& player) {
    if (_spawnedCars.empty()) {
        return;
    }

    engine::SceneObject* oldest = _spawnedCars.front().Get();
    // A car destroyed elsewhere leaves an empty handle, which still takes up a place under maxCars
    // until it is dropped here.
    if (oldest == nullptr) {
        _spawnedCars.pop_front();
    } else if (_config.IsPastDestroyThreshold(player.Position().z - oldest->Position().z)) {
        // The pointer was taken from the handle beforehand, so it outlives the queue entry.
        _spawnedCars.pop_front();
        oldest->Destroy();
    }
}

void TrafficInstaller::InstallBindings(engine::Container& container) {
    container.BindInstance(*trafficConfig);
    container.Bind<TrafficService>();
}

} // namespace game
