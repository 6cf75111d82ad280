/*
 * Searches a sphere around the car each frame for the nearest collider that passes the obstacle
 * test. The outcome goes into the distance and flag that NpcDetector holds, and the collider is
 * handed on to be cached or, when there is none, the cached one is dropped.
 */
#include "game/race/RaceNpcDetector.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/traffic/SimpleTrafficCar.h"
#include "highway/lanes/Vexar_Lane.h"

namespace game {

namespace {

constexpr float NO_OBSTACLE_DISTANCE = 999.0F;

} // namespace

void RaceNpcDetector::OnFrame() {
    const engine::Vec3 position = Object().Position();
    engine::Collider* nearest = nullptr;
    _distanceToObstacle = NO_OBSTACLE_DISTANCE;

    for (engine::Collider* hit : engine::Physics::OverlapSphere(position, range, othersMask)) {
        const float distance = glm::distance(position, hit->Object().Position());
        // Distance is compared first, so the view and lane checks run only for a hit that would
        // replace the nearest.
        if (distance < _distanceToObstacle && IsObstacle(hit->Object())) {
            nearest = hit;
            _distanceToObstacle = distance;
        }
    }

    _hasObstacle = nearest != nullptr;
    if (_hasObstacle) {
        TryCacheOthers(*nearest);
    } else {
        ForgetOthers();
    }
}

bool RaceNpcDetector::IsObstacle(const engine::SceneObject& other) const {
    if (!IsInFront(other) || !IsWithinFieldOfView(other)) {
        return false;
    }

    const auto* car = other.GetInParent<SimpleTrafficCar>();
    return car != nullptr && car->currentLane && !car->currentLane->leftSide && !car->IsCrashed();
}

} // namespace game
