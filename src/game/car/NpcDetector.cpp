/*
 * Holds the geometry tests and the cache of the last traffic car that detectors share.
 */
#include "game/car/NpcDetector.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/traffic/SimpleTrafficCar.h"

namespace game {

bool NpcDetector::IsInFront(const engine::SceneObject& target) const {
    const engine::Vec3 direction = engine::Normalized(target.Position() - Object().Position());
    // Positive means less than 90 degrees off the forward direction.
    return glm::dot(direction, Object().Forward()) > 0;
}

bool NpcDetector::IsWithinFieldOfView(const engine::SceneObject& target) const {
    // The field of view is the whole cone: 60 allows 30 degrees to each side.
    return engine::Angle(target.Position() - Object().Position(), Object().Forward()) <= fov / 2;
}

void NpcDetector::TryCacheOthers(engine::Collider& collider) {
    // The parent search runs only when the collider changes.
    if (_lastTrafficCollider.Get() != &collider) {
        _lastTrafficCollider = collider;
        _lastTrafficCar = collider.Object().GetInParent<SimpleTrafficCar>();
    }
}

} // namespace game
