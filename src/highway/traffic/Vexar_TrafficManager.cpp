/*
 * Makes a stock of cars from the listed templates and, after a short delay, scatters them over
 * random lanes ahead of the main camera. New cars wait inactive under the container until Populate
 * hands them one by one to ReAlignTraffic, which poses a car, switches it on and then checks it
 * for overlap. Since they are placed in turn, a car is tested against those already active, and
 * the later one gives way. One that overlaps ends up inactive, so fewer cars may drive than were
 * made.
 */
#include "highway/traffic/Vexar_TrafficManager.h"

#include "engine/async/Wait.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Find.h"
#include "engine/scene/Random.h"
#include "highway/lanes/Vexar_LaneManager.h"
#include "highway/player/Vexar_GamePlayManager.h"
#include "highway/road/Vexar_GetBounds.h"

namespace highway {

using engine::SceneObject;
using engine::Vec3;

namespace {

constexpr float POPULATE_DELAY = 0.1F;
// With the default `minDistance`, the first scattering covers 60 to 300 metres ahead.
constexpr float NEAREST_START = 60;
constexpr Vec3 PARKING_PLACE{0, 0, -100};

} // namespace

Vexar_TrafficManager* Vexar_TrafficManager::Instance() {
    return engine::FindInstance<Vexar_TrafficManager>();
}

Vexar_LaneManager* Vexar_TrafficManager::LaneManager() {
    return Vexar_LaneManager::Instance();
}

Vexar_GamePlayManager* Vexar_TrafficManager::GameplayManager() {
    return Vexar_GamePlayManager::Instance();
}

// Only sets the parent. The car does not join `spawnedTrafficCars`, so CheckIfClipping does not
// see it.
void Vexar_TrafficManager::AddCar(Vexar_TrafficCar& car) const {
    car.Object().SetParent(spawnedTrafficCarsContainer.Get());
}

// Needs a main camera and a lane manager with at least one lane.
void Vexar_TrafficManager::ReAlignTraffic(Vexar_TrafficCar& car, bool ignoreDistanceToRef) const {
    engine::Chance& random = engine::Random();
    const auto& lanes = LaneManager()->lanes;
    Vexar_Lane& lane = *lanes.at(random.Range(0, static_cast<int>(lanes.size()))).lane;
    const float ahead = ignoreDistanceToRef ? random.Range(NEAREST_START, minDistance)
                                            : random.Range(minDistance, maxDistance);

    Vec3 direction;
    // Distance runs along world forward, whichever way the camera looks; the aim then snaps to the
    // nearest point of the lane, which also yields the direction there.
    const Vec3 aim = engine::Camera::Main()->Object().Position() + engine::FORWARD * ahead;
    const Vec3 position = lane.FindClosestPointOnPath(aim, direction);
    // Left-hand lanes run against the path only in two-way mode. The gameplay manager is consulted
    // for those lanes alone.
    const bool isOncoming =
        lane.leftSide && GameplayManager()->mode == Vexar_GamePlayManager::Mode::TwoWay;

    // Switched off and on, the car starts afresh from its new pose.
    SceneObject& object = car.Object();
    object.SetActive(false);
    car.currentLane = lane;
    object.SetPose(position + engine::UP * car.spawnHeight,
                   engine::LookRotation(isOncoming ? -direction : direction));
    object.SetActive(true);

    // Checked only now because the test compares world bounds, which depend on the new pose.
    if (car.triggerCollider && CheckIfClipping(*car.triggerCollider)) {
        object.SetActive(false);
    }
}

void Vexar_TrafficManager::CreateTraffic() {
    // Must exist before the loop, as AddCar parents each car to it.
    spawnedTrafficCarsContainer = SceneObject::Create("Vexar_TrafficContainer");

    for (const auto& [trafficCar, amount] : trafficCars) {
        for (int i = 0; i < amount; ++i) {
            auto& car =
                engine::Instantiate(trafficCar, PARKING_PLACE, {}).Require<Vexar_TrafficCar>();
            spawnedTrafficCars.emplace_back(car);
            car.Object().SetActive(false);
            AddCar(car);
        }
    }
    engine::CallAfter(this, POPULATE_DELAY, [this] { Populate(); });
}

// Without a main camera the cars stay parked, and CreateTraffic schedules this only once.
void Vexar_TrafficManager::Populate() const {
    if (engine::Camera::Main() == nullptr) {
        return;
    }

    for (const auto& car : spawnedTrafficCars) {
        ReAlignTraffic(*car, true);
    }
}

bool Vexar_TrafficManager::CheckIfClipping(const engine::BoxCollider& trafficCarBound) const {
    const SceneObject& box = trafficCarBound.Object();
    // Passes over cars that are gone, inactive or without a trigger, and the car that owns the
    // box, which would otherwise be compared with itself.
    return std::ranges::any_of(spawnedTrafficCars, [&](const auto& other) {
        return other && other->Object().IsActive() && other->triggerCollider &&
               !box.IsChildOf(other->Object()) &&
               Vexar_BoundsExtension::ContainBounds(box, trafficCarBound.WorldBounds(),
                                                    other->triggerCollider->WorldBounds());
    });
}

} // namespace highway
