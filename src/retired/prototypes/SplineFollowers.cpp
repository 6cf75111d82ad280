/*
 * Moves objects along splines in three ways. SplineFollower sets the position from its own
 * progress; RailCart snaps to the nearest point and turns the body's velocity along the rail;
 * SplinePathFollowerForCar sets nothing but velocity and leaves the movement to physics.
 */
#include "retired/prototypes/SplineFollowers.h"

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace retired {

using engine::Rigidbody;
using engine::Time;

void SplineFollower::OnFirstFrame() {
    if (!splineContainer) {
        engine::LogError("SplineContainer is not assigned!");
        // Disabled because OnFrame uses the container without a check.
        SetEnabled(false);
    }
}

void SplineFollower::OnFrame() {
    const bool isBoosted = engine::PerRun<engine::Input>().IsKeyHeld("Space");
    const float speed = baseSpeed * (isBoosted ? boostMultiplier : 1);

    // Progress runs from 0 to 1, so metres are divided by the length: 4 m/s for 0.02 s on 100 m
    // adds 0.0008.
    _t = engine::Clamp01(_t + speed * Time::Delta() / splineContainer->spline.Length());
    Object().SetPosition(splineContainer->Position(_t));
}

void RailCart::OnPhysicsStep() {
    const engine::Spline::Nearest nearest = rail->NearestPoint(Object().Position());
    Object().SetPose(nearest.position, engine::LookRotation(rail->Tangent(nearest.t)));

    auto& body = Object().Require<Rigidbody>();
    // The sign keeps a cart that rolls backwards from being turned round to forwards.
    const float direction = engine::Sign(glm::dot(body.Velocity(), Object().Forward()));
    body.SetVelocity(Object().Forward() * (direction * glm::length(body.Velocity())));
}

void SplinePathFollowerForCar::StopMoving() {
    _isMoving = false;
    Object().Require<Rigidbody>().SetVelocity({});
    Object().Require<Rigidbody>().SetAngularVelocity({});
}

void SplinePathFollowerForCar::OnPhysicsStep() {
    if (_isMoving) {
        // The point follows the clock, not StartMoving: at speed 5 and 0.5 s, 2.5 rounds give t =
        // 0.5.
        const auto t = static_cast<float>(std::fmod(Time::Now() * speed, 1));
        const engine::Vec3 way = splineContainer->Position(t) - Object().Position();
        Object().Require<Rigidbody>().SetVelocity(way * speed);
    }
}

} // namespace retired
