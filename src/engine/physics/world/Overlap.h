#pragma once

#include <vector>

#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Handle.h"

namespace engine {

class Rigidbody;
struct Motion;

/// Two colliders that overlap during one step, seen from the first.
struct Overlap {
    struct Side {
        Handle<Collider> collider;
        Handle<Rigidbody> body;

        /// Null for what no contact can move.
        Motion* motion = nullptr;
    };

    /// A push that the solver settled on, from which it sets out in the next step.
    struct Support {
        Vec3 localPoint;
        float impulse = 0;
    };

    [[nodiscard]] bool IsOf(const Collider* one, const Collider* other) const {
        return (first.collider == one && second.collider == other) ||
               (first.collider == other && second.collider == one);
    }

    /// Unless one is a trigger, the first has a motion.
    Side first;
    Side second;
    bool isTrigger = false;
    bool isNew = true;

    std::vector<ContactPoint> contacts;
    PhysicsMaterial material;
    Vec3 relativeVelocity;
    Vec3 impulse;
    std::vector<Support> supports;
};

} // namespace engine
