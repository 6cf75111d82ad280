/*
 * Keeps both lanes of a race stocked with cars through one spawn chain per lane: each new car
 * becomes the anchor from which the next is placed. Tick finds the player, seeds a lane that has
 * no anchor, tops up both lanes and then clears what lies behind. Anchors are handles, so a lane
 * whose last car was destroyed reads as empty and starts again from the player. StopAllCars ends
 * this loop.
 */
#include "game/traffic/RaceTrafficService.h"

#include "engine/injection/Container.h"
#include "game/car/CarLaneChanger.h"
#include "game/car/CarPlayerActor.h"
#include "game/race/RaceCarMovementHandler.h"
#include "game/traffic/SimpleTrafficCar.h"
#include "game/traffic/TrafficSpawning.h"

namespace game {
namespace {

constexpr int LEFT = CarLaneChanger::LEFT_LANE;
constexpr int RIGHT = CarLaneChanger::RIGHT_LANE;

} // namespace

void RaceTrafficService::StopAllCars() {
    _isPaused = true;
    _playerCarService.Player()->Object().Require<RaceCarMovementHandler>().Stop();

    for (const auto& car : _spawnedCars) {
        if (car) {
            car->Stop();
        }
    }
}

void RaceTrafficService::Tick() {
    if (_isPaused || _config.maxCars == 0) {
        return;
    }

    if (!_player) {
        if (const CarPlayerActor* player = _playerCarService.Player()) {
            _player = player->Object();
        }
        return;
    }

    // At the start, and when a lane's last spawned car is gone.
    for (const int lane : {LEFT, RIGHT}) {
        if (!_lastSpawnPositions[lane]) {
            // Spawn dereferences the anchor, so the player stands in until the lane has a car of
            // its own.
            _lastSpawnPositions[lane] = _player;
            Spawn(lane);
            return;
        }
    }

    // The right lane comes first, so it gets the last free place: with 4 of 5 cars out, its spawn
    // makes the left lane wait.
    for (const int lane : {RIGHT, LEFT}) {
        const float distance =
            glm::distance(_player->Position(), _lastSpawnPositions[lane]->Position());
        if (_config.IsWithinSpawnThreshold(distance) &&
            std::ssize(_spawnedCars) < _config.maxCars) {
            Spawn(lane);
        }
    }
    RemoveCarsBehind();
}

void RaceTrafficService::Spawn(int laneIndex) {
    const bool isLeft = laneIndex == LEFT;
    const int direction = isLeft ? _levelConfig.trafficDirection : SimpleTrafficCar::WITH_PLAYER;

    const auto prepare = [&](highway::Vexar_TrafficCar& spawned) {
        // Cars drive along their own forward axis, so an oncoming one has to face the player
        // before it is activated.
        if (direction == SimpleTrafficCar::ONCOMING) {
            spawned.Object().SetRotation(engine::Euler(0, -180, 0));
        }

        if (auto* car = dynamic_cast<SimpleTrafficCar*>(&spawned)) {
            if (isLeft) {
                car->SetMaxSpeed(static_cast<float>(_levelConfig.trafficSpeed));
            }
            car->SetDirection(direction);
            car->SetRaceService(_raceSceneService);
            _spawnedCars.emplace_back(car);
        }
    };

    // A reference, so the assignment below moves the lane's anchor; when no car comes back, the
    // old anchor stays.
    auto& last = _lastSpawnPositions[laneIndex];
    const float margin = isLeft ? _levelConfig.leftTrafficMargin : _levelConfig.rightTrafficMargin;
    if (const auto* car = SpawnTrafficCar(_config, laneIndex, *last, margin, prepare)) {
        last = car->Object();
    }
}

void RaceTrafficService::RemoveCarsBehind() {
    std::erase_if(_spawnedCars, [this](const engine::Handle<SimpleTrafficCar>& car) {
        if (!car) {
            return true;
        }

        // The road is measured along z: a car ahead gives a negative difference and stays, while
        // one 12 m behind passes a threshold of 0.1, which is 10 m.
        const bool isBehind =
            _config.IsPastDestroyThreshold(_player->Position().z - car->Object().Position().z);
        if (isBehind) {
            car->Object().Destroy();
        }
        return isBehind;
    });
}

void RaceTrafficInstaller::InstallBindings(engine::Container& container) {
    container.BindInstance(*trafficConfig);
    container.Bind<RaceTrafficService>();
}

} // namespace game
