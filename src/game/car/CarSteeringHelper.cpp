/*
 * Turns the idle car's body towards the direction of its lane. Each frame it takes the lane that
 * the lane changer has chosen, limits the turn by a rate that depends on speed, and sets the
 * angular velocity that would make the turn in one physics step.
 */
#include "game/car/CarSteeringHelper.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "game/car/CarLaneChanger.h"
#include "game/car/CarPlayerActor.h"
#include "highway/lanes/Vexar_Lane.h"

namespace game {

using engine::Quat;
using engine::Time;
using engine::Vec3;

namespace {

// In km/h.
constexpr float LOW_SPEED = 25;
constexpr float HIGH_SPEED = 160;

/// The short way from one rotation to another: its axis, as long as its angle in radians.
Vec3 TurnBetween(Quat from, Quat to) {
    const Quat turn = to * glm::inverse(from);
    // A quaternion and its negative are the same rotation; the sign of w picks the one that turns
    // by at most half a circle. The axis part is as long as the sine of half the angle and w is
    // its cosine, hence twice the arctangent.
    const Vec3 axis = Vec3{turn.x, turn.y, turn.z} * engine::Sign(turn.w);
    return engine::Normalized(axis) * (2 * std::atan2(glm::length(axis), std::abs(turn.w)));
}

} // namespace

void CarSteeringHelper::OnFrame() {
    const CarPlayerActor* car = _carService->Player();
    if (car == nullptr || _carService->LaneChanger()->CurrentIndex() < 0) {
        return;
    }

    const auto& lanes = highway::Vexar_LaneManager::Instance()->lanes;
    Vec3 direction;
    lanes.at(_carService->LaneChanger()->CurrentIndex())
        .lane->FindClosestPointOnPath(car->Object().Position(), direction);
    // Without a direction there is no heading to look along, so the body is left alone.
    if (engine::Normalized(direction) == Vec3{}) {
        return;
    }

    // At 92.5 km/h, halfway between the two speeds, the rate is the mean of x and y.
    const float turnRate = engine::Lerp(rotationSpeedMinMax.x, rotationSpeedMinMax.y,
                                        engine::InverseLerp(LOW_SPEED, HIGH_SPEED, car->speed));
    const Quat rotation = car->Object().Rotation();
    const Vec3 turn =
        TurnBetween(rotation, engine::RotateTowards(rotation, engine::LookRotation(direction),
                                                    turnRate * Time::PhysicsStep()));

    if (glm::length(turn) * engine::RAD_TO_DEG > jitterThreshold) {
        // A turn of 0.01 radians with a step of 0.02 s gives 0.5 radians a second.
        car->Rigid().SetAngularVelocity(turn / Time::PhysicsStep());
    }
}

} // namespace game
