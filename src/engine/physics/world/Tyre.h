#pragma once

#include <optional>
#include <span>

#include "engine/physics/Physics.h"
#include "engine/physics/world/Motion.h"

namespace engine {

class WheelCollider;

/// One wheel for the length of one physics step. Its grip is solved implicitly, together with the
/// wheel's spin: plain forces would make a light wheel oscillate and a parked car creep.
class Tyre {
public:
    /// `ground` is what the wheel's ray has found.
    Tyre(WheelCollider& wheel, const std::optional<RaycastHit>& ground, const Motion& body);

    /// Takes a body through one step on its tyres, while `outside` acts on it.
    static void Roll(std::span<Tyre> tyres, Motion& body, Kick outside);

private:
    /// Returns the impulse that the ground gives the body. `sharers` tyres push it at once.
    [[nodiscard]] Vec3 Grip(const Motion& body, float seconds, float sharers);

    WheelCollider* _wheel;
    Vec3 _arm;

    /// How much an impulse of 1 N s changes the contact's speed, forward and sideways.
    Vec2 _yield;

    Vec3 _impulse;
};

} // namespace engine
