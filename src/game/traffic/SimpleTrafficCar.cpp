/*
 * Drives a traffic car by writing its rotation and velocity directly, until a hit by the player in
 * a race leaves it to physics for a moment. OnFrame watches the road ahead of an oncoming car and
 * starts its one swerve, Navigation steers to the lane and sets the speed, and OnCollisionEnter
 * throws the car and reports the damage. They work together through flags: a crash ends the frame
 * work and the steering for good but suspends Navigation only briefly, whereas Stop ends both.
 */
#include "game/traffic/SimpleTrafficCar.h"

#include "engine/async/Wait.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "game/race/RaceSceneService.h"
#include "game/traffic/AnimatedFakeLight.h"
#include "highway/lanes/Vexar_Lane.h"
#include "highway/lanes/Vexar_LaneManager.h"
#include "highway/player/Vexar_Player.h"

namespace game {

using engine::ForceMode;
using engine::Quat;
using engine::SceneObject;
using engine::Time;
using engine::Vec3;

namespace {

constexpr float SPIN_DAMPING = 5;

// The look ahead starts this far to the left, and high enough to meet a car's body.
constexpr Vec3 EYE_OFFSET{-0.5F, 0.5F, 0};
constexpr float SWERVE_ANGLE = 35;
constexpr float SWERVE_SECONDS = 0.95F;
constexpr float WHEEL_ANGLE = 42;
constexpr float WHEEL_SECONDS = 0.65F;

constexpr float STUNNED_SECONDS = 1;
constexpr float LIFT_IMPULSE = 1000;
constexpr float PUSH_IMPULSE = 5000;
constexpr float SPIN_IMPULSE = 9000;
constexpr float HALT_IMPULSE = -8000;
constexpr float FLIP_IMPULSE = -15000;

// An impulse of 4000 makes 20 damage. Below 1000 the minimum of 5 applies, above 16000 the maximum
// of 80, and above 8000 the hit is critical.
constexpr float IMPULSE_PER_DAMAGE = 200;
constexpr float MIN_DAMAGE = 5;
constexpr float MAX_DAMAGE = 80;
constexpr float CRITICAL_DAMAGE = 40;

} // namespace

float SimpleTrafficCar::Speed() const {
    return glm::length(Rigid().Velocity());
}

float SimpleTrafficCar::Speed2() const {
    return Object().InverseTransformDirection(Rigid().Velocity()).z * engine::MPS_TO_KMH;
}

void SimpleTrafficCar::SetRaceService(RaceSceneService* raceSceneService) {
    _raceSceneService = raceSceneService;
}

void SimpleTrafficCar::Stop() {
    // The velocity is cleared only once; the flag is what keeps Navigation from setting it again.
    _isPaused = true;
    Rigid().SetVelocity({});
}

void SimpleTrafficCar::OnFrame() {
    if (_isPaused || _isCrashed) {
        return;
    }

    Vexar_TrafficCar::OnFrame();

    // The ray is cast last, so only an oncoming car that has not swerved yet pays for it.
    if (direction == ONCOMING && !_isAvoidTriggered && SeesSomethingAhead()) {
        _isAvoidTriggered = true;
        if (fakeLight) {
            fakeLight->Animate();
        }
        // Neither task is awaited, so body and wheels turn side by side over the coming physics
        // steps.
        Swerve();
        TurnFrontWheels();
    }
}

bool SimpleTrafficCar::SeesSomethingAhead() const {
    return engine::Physics::Raycast(Object().TransformPoint(EYE_OFFSET), Object().Forward(),
                                    escapeDistance, collisionLayer)
        .has_value();
}

engine::Task<> SimpleTrafficCar::Swerve() {
    const Quat heading = Object().Rotation();

    for (float share = 0; share < 1;) {
        co_await engine::NextPhysicsStep();
        share = engine::Clamp01(share + Time::PhysicsStep() / SWERVE_SECONDS);
        // Each step starts from the first heading, so angles do not pile up. Squaring the share
        // makes the turn start gently: halfway through the time it is 35 * 0.25 = 8.75 degrees.
        Object().SetRotation(heading * engine::Euler(0, SWERVE_ANGLE * share * share, 0));
    }
}

engine::Task<> SimpleTrafficCar::TurnFrontWheels() {
    for (float angle = 0; angle < WHEEL_ANGLE;) {
        co_await engine::NextPhysicsStep();
        // The last step is cut to what remains, so the wheels do not turn past WHEEL_ANGLE.
        const float turn =
            std::min(WHEEL_ANGLE / WHEEL_SECONDS * Time::PhysicsStep(), WHEEL_ANGLE - angle);
        angle += turn;

        for (const auto& wheel : wheelModels) {
            if (wheel->Name().find(FRONT_WHEEL) != std::string::npos) {
                // Only this step's share is added. Multiplying from the left turns the wheel about
                // its parent's upright axis, however far it has rolled.
                wheel->SetLocalRotation(engine::Euler(0, turn, 0) * wheel->LocalRotation());
            }
        }
    }
}

void SimpleTrafficCar::Navigation() {
    if (_isStopNavigation || _isPaused) {
        return;
    }

    if (highway::Vexar_LaneManager::Instance() == nullptr) {
        ResetNavigation();
        return;
    }

    desiredSpeed = maximumSpeed;
    GetClosestPointOnPath();
    // An exact zero vector counts as having no waypoint.
    if (closestWaypoint == Vec3{}) {
        ResetNavigation();
        return;
    }

    if (_isAutoSteer) {
        const Quat towardsLane = engine::LookRotation(closestWaypoint - Object().Position());
        // A fraction of the remaining turn per step: with steps of 0.02 s and a rotationAgent of 5
        // it is a tenth, so the car eases into its lane.
        steeringAngle =
            engine::Slerp(Object().Rotation(), towardsLane, Time::PhysicsStep() * rotationAgent);
        Object().SetRotation(steeringAngle);
        Rigid().SetAngularVelocity(
            engine::Lerp(Rigid().AngularVelocity(), Vec3{}, SPIN_DAMPING * Time::PhysicsStep()));
    }
    // This replaces the whole velocity, and applies without steering too: once the stun is over, a
    // crashed car drives on wherever it faces. A maximumSpeed of 72 km/h gives 20 m/s.
    Rigid().SetVelocity(Object().Forward() * (maximumSpeed / engine::MPS_TO_KMH));
}

void SimpleTrafficCar::OnCollisionEnter(const engine::Collision& collision) {
    Vexar_TrafficCar::OnCollisionEnter(collision);

    const auto* player = collision.collider.Object().GetInParent<highway::Vexar_Player>();
    // Only the first hit counts, so further contacts with the same car cost the player nothing
    // more.
    if (_isCrashed || !_raceSceneService || player == nullptr) {
        return;
    }

    _isAutoSteer = false;
    _isCrashed = true;
    // Navigation would overwrite the velocity and so wipe out the throw; it has to pause before
    // the impulses are applied.
    _isStopNavigation = true;
    engine::CallAfter(
        this, STUNNED_SECONDS, [this] { _isStopNavigation = false; }, engine::Clock::Unscaled);

    BeThrownBy(player->Object());

    // The critical test uses the value before clamping and truncation: 40.5 is reported as 40, yet
    // is critical.
    const float damage = glm::length(collision.impulse) / IMPULSE_PER_DAMAGE;
    _raceSceneService->Damage(collision.contacts.front().point,
                              static_cast<int>(engine::Clamp(damage, MIN_DAMAGE, MAX_DAMAGE)),
                              damage > CRITICAL_DAMAGE);
}

void SimpleTrafficCar::BeThrownBy(const SceneObject& player) const {
    engine::Rigidbody& body = Rigid();
    const SceneObject& car = Object();

    if (direction == WITH_PLAYER) {
        const Vec3 away = engine::Normalized(car.Position() - player.Position());
        body.AddForce(engine::UP * LIFT_IMPULSE + away * PUSH_IMPULSE, ForceMode::Impulse);
    }

    // A car going the player's way in the left lane spins in the opposite direction and also gets
    // the halt and flip below. Its lift is applied twice, 2000 in all; an oncoming car is only
    // spun.
    const bool isOvertaking = direction == WITH_PLAYER && currentLane && currentLane->leftSide;
    body.AddTorque(car.Up() * (isOvertaking ? -SPIN_IMPULSE : SPIN_IMPULSE), ForceMode::Impulse);

    if (isOvertaking) {
        body.AddForce(engine::UP * LIFT_IMPULSE + car.Forward() * HALT_IMPULSE, ForceMode::Impulse);
        body.AddTorque(car.Right() * FLIP_IMPULSE, ForceMode::Impulse);
    }
}

} // namespace game
