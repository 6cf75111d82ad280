#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Event.h"

namespace engine {

class Collider;

struct ContactPoint {
    Vec3 point;
    Vec3 normal; ///< Points from the other collider towards this one.
    float depth = 0;
};

/// A touch of two solid colliders during one physics step, as one of them feels it.
struct Collision {
    Collider& collider; ///< The other one.
    Collider& ownCollider;

    /// What the touch did to this side, in N s.
    Vec3 impulse;

    /// The other side's velocity less this one's, before the touch.
    Vec3 relativeVelocity;

    /// At least one, except when the touch has ended.
    std::vector<ContactPoint> contacts;
};

/// What a collider, and the body that it belongs to, are told at the end of a physics step. A touch
/// raises Enter in its first step and Stay in each later one. Exit is not raised for a collider
/// that was destroyed.
struct ContactEvents {
    Event<const Collision&> OnCollisionEnter;
    Event<const Collision&> OnCollisionStay;
    Event<const Collision&> OnCollisionExit;

    /// Raised with the other collider, on the trigger and on its visitor alike.
    Event<Collider&> OnTriggerEnter;
    Event<Collider&> OnTriggerStay;
    Event<Collider&> OnTriggerExit;
};

} // namespace engine
