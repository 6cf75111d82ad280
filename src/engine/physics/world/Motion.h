#pragma once

#include "engine/math/Math.h"

namespace engine {

/// A change of a body's velocity and spin.
struct Kick {
    Vec3 velocity;
    Vec3 spin;
};

/// A body as the tyres and the contact solver see it during one step, in world space.
struct Motion {
    Vec3 center;
    Quat rotation;
    Vec3 velocity;
    Vec3 spin;

    float inverseMass = 0;
    Vec3 freeAxes{1, 1, 1};   ///< 0 for an axis along which it cannot move.
    Vec3 localInverseInertia; ///< 0 for an axis about which it cannot turn.
    glm::mat3 inverseInertia;

    /// How far the solver has moved it out of other colliders.
    Vec3 push;

    /// The share of this step's way that it may go before it hits something.
    float travel = 1;

    /// `arm` leads from the centre of mass to the point.
    [[nodiscard]] Vec3 VelocityAt(Vec3 arm) const { return velocity + glm::cross(spin, arm); }

    [[nodiscard]] Kick KickOf(Vec3 impulse, Vec3 arm) const {
        return {impulse * freeAxes * inverseMass, inverseInertia * glm::cross(arm, impulse)};
    }

    void Apply(const Kick& kick, float share = 1) {
        velocity += kick.velocity * share;
        spin += kick.spin * share;
    }
};

} // namespace engine
