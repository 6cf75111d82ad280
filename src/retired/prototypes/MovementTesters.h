#pragma once

#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

/// Trials of ways to move a car. All but Car need a rigid body on their object.
namespace retired {

/// Turns towards the nearest point of the highway's lane 1.
class Car final : public engine::Component {
public:
    /// The other way to steer: towards one waypoint after another.
    void RotateCarTowardsTarget();

    float rotationSpeed = 5;
    int currentTargetIndex = 0;

private:
    void OnFrame() override;
    void TurnTowards(engine::Vec3 point);
};

/// Sets a body's velocities directly; each flag switches one way of doing so.
class CarPhysicsTester final : public engine::Component {
public:
    void Fwd() { Body().SetVelocity(Object().Forward() * speed); }
    void Bck() { Body().SetVelocity(-Object().Forward() * speed); }
    void Stp() { Body().SetVelocity({}); }
    void R_SHIFT() { Body().SetVelocity(Object().Right() * shift); }
    void L_SHIFT() { Body().SetVelocity(-Object().Right() * shift); }
    void RotL() { AddSpin(-engine::UP); }

    float speed = 5;
    float shift = 5;
    float rotationSpeed = 5;

    /// The point of the road's path that it is heading for.
    int currentPointIndex = 15;

    /// From one point of the path to the next.
    bool isMoving = false;

    /// Towards world forward; towards the current point; ever faster.
    bool isRotating1 = false;
    bool isRotating2 = false;
    bool isRotatingInf = false;

private:
    void OnPhysicsStep() override;

    void MoveAlongPath();
    void TurnToWorldForward();
    void TurnToCurrentPoint();
    void AddSpin(engine::Vec3 axis);

    /// Zero past the end of the path.
    [[nodiscard]] engine::Vec3 WayToCurrentPoint() const;
    [[nodiscard]] engine::Rigidbody& Body() const { return Object().Require<engine::Rigidbody>(); }
};

/// Pushes its body forward while W is held and back while S is.
class Engine final : public engine::Component {
public:
    /// In newtons.
    float power = 0;

private:
    void OnPhysicsStep() override;
};

class PhysicsTester final : public engine::Component {
public:
    /// Twists the body about a random axis.
    void ApplyTorque();

    float torquePower = 100;
};

} // namespace retired
