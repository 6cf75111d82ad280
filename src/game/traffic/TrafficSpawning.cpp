/*
 * Builds one traffic car from a random template, places it on a lane and registers it. The object
 * stays inactive while its lane, position and the caller's settings are filled in, so it starts
 * with all of them in place.
 */
#include "game/traffic/TrafficSpawning.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/traffic/TrafficConfig.h"
#include "highway/lanes/Vexar_Lane.h"
#include "highway/lanes/Vexar_LaneManager.h"
#include "highway/traffic/Vexar_TrafficManager.h"

namespace game {

using highway::Vexar_TrafficCar;

namespace {

constexpr float METRES_PER_KM = 1000;

} // namespace

Vexar_TrafficCar* SpawnTrafficCar(const TrafficConfig& config, int laneIndex,
                                  const engine::SceneObject& previous, float marginKm,
                                  const std::function<void(Vexar_TrafficCar&)>& prepare) {
    const engine::Template* recipe = config.GetRandomCar();
    if (recipe == nullptr) {
        return nullptr;
    }

    engine::SceneObject& object = engine::Instantiate(*recipe);
    object.SetActive(false);

    auto& car = object.Require<Vexar_TrafficCar>();
    car.currentLane = highway::Vexar_LaneManager::Instance()->lanes.at(laneIndex).lane;
    // The margin is measured straight ahead from `previous`, then snapped to the lane, so
    // `previous` may be in another lane. A margin of 0.1 aims 100 m ahead.
    object.SetPosition(car.currentLane->FindClosestPointOnPath(
        previous.Position() + engine::FORWARD * (marginKm * METRES_PER_KM)));
    if (prepare) {
        prepare(car);
    }

    object.SetActive(true);
    highway::Vexar_TrafficManager::Instance()->AddCar(car);
    return &car;
}

} // namespace game
