/*
 * Tries out several independent ways to move or turn an object. Car eases its rotation directly by
 * the frame, while the others act on a rigid body through velocities, a force or a torque.
 * CarPhysicsTester and Engine work in the physics step, and PhysicsTester acts when called. Car
 * takes its points from a highway lane, CarPhysicsTester from the road's path.
 */
#include "retired/prototypes/MovementTesters.h"

#include "engine/input/Input.h"
#include "engine/scene/Random.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"
#include "highway/lanes/Vexar_LaneManager.h"
#include "highway/road/Vexar_PathManager.h"

namespace retired {
namespace {

using engine::Quat;
using engine::Time;
using engine::Vec3;

constexpr int FOLLOWED_LANE = 1;

/// Metres within which a point counts as reached.
constexpr float WAYPOINT_REACH = 0.5F;
constexpr float PATH_POINT_REACH = 1;

constexpr float WEAKEST_AXIS = 0.3F;

// Needs a lane manager with at least two lanes, as the index counts from zero.
const highway::Vexar_Lane& FollowedLane() {
    return *highway::Vexar_LaneManager::Instance()->lanes.at(FOLLOWED_LANE).lane;
}

} // namespace

void Car::RotateCarTowardsTarget() {
    const highway::Polyline& path = FollowedLane().points;
    if (currentTargetIndex >= std::ssize(path)) {
        return;
    }

    const Vec3 target = path[currentTargetIndex]->Position();
    TurnTowards(target);
    // This method only turns the car, so the index advances only once something else has brought
    // it within half a metre. After the last waypoint the turning stops.
    if (glm::distance(Object().Position(), target) < WAYPOINT_REACH) {
        ++currentTargetIndex;
    }
}

void Car::OnFrame() {
    if (!FollowedLane().points.empty()) {
        TurnTowards(FollowedLane().FindClosestPointOnPath(Object().Position()));
    }
}

void Car::TurnTowards(Vec3 point) {
    const Quat facing = engine::LookRotation(point - Object().Position());
    // Closes a share of the remaining angle each frame, so the turn slows as it nears the point.
    Object().SetRotation(engine::Slerp(Object().Rotation(), facing, Time::Delta() * rotationSpeed));
}

// The flags may be combined. Both aimed turns overwrite the angular velocity, so the second wins
// over the first, while the endless spin adds to whatever was set.
void CarPhysicsTester::OnPhysicsStep() {
    if (isMoving) {
        MoveAlongPath();
    }
    if (isRotating1) {
        TurnToWorldForward();
    }
    if (isRotating2) {
        TurnToCurrentPoint();
    }
    if (isRotatingInf) {
        AddSpin(engine::UP);
    }
}

void CarPhysicsTester::MoveAlongPath() {
    const Vec3 way = WayToCurrentPoint();
    Body().SetVelocity(engine::Normalized(way) * speed);
    // A zero way marks the end of the path; without that test it would count as reached and the
    // index would keep growing.
    if (way != Vec3{} && glm::length(way) < PATH_POINT_REACH) {
        ++currentPointIndex;
    }
}

void CarPhysicsTester::TurnToWorldForward() {
    const Quat now = Object().Rotation();
    const Quat next = engine::Slerp(now, {}, Time::Delta() * rotationSpeed);

    // The rotation that leads from now to next. Its angles are folded to the short way round, so
    // that 356 degrees becomes -4 and the body does not turn almost a full circle.
    const Vec3 turn = engine::EulerAngles(next * glm::conjugate(now));
    const Vec3 shortest{engine::DeltaAngle(0, turn.x), engine::DeltaAngle(0, turn.y),
                        engine::DeltaAngle(0, turn.z)};
    Body().SetAngularVelocity(shortest * rotationSpeed);
}

void CarPhysicsTester::TurnToCurrentPoint() {
    // Drops the height difference, so that only the point's horizontal bearing counts.
    const Vec3 way = engine::ProjectOnPlane(WayToCurrentPoint(), engine::UP);
    const Vec3 axis = engine::Normalized(glm::cross(Object().Forward(), way));
    const float angle = engine::Angle(Object().Forward(), way) * engine::DEG_TO_RAD;
    // Angle over step length is the rate that closes the angle in one physics step, which
    // `rotationSpeed` then multiplies.
    Body().SetAngularVelocity(axis * (angle * rotationSpeed / Time::PhysicsStep()));
}

void CarPhysicsTester::AddSpin(Vec3 axis) {
    // Adds to the present spin, so calling it every step makes the body turn faster and faster.
    Body().SetAngularVelocity(Body().AngularVelocity() + axis * rotationSpeed);
}

Vec3 CarPhysicsTester::WayToCurrentPoint() const {
    const highway::Polyline& path = highway::Vexar_PathManager::Instance().pathPoints;
    if (currentPointIndex >= std::ssize(path)) {
        return {};
    }
    return path[currentPointIndex]->Position() - Object().Position();
}

void Engine::OnPhysicsStep() {
    const engine::Input& keys = engine::PerRun<engine::Input>();
    // Holding both keys cancels out to no force.
    const float direction = (keys.IsKeyHeld("W") ? 1.0F : 0) - (keys.IsKeyHeld("S") ? 1.0F : 0);
    Object().Require<engine::Rigidbody>().AddForce(Object().Forward() * (direction * power));
}

void PhysicsTester::ApplyTorque() {
    const auto draw = [] {
        // Keeps each component at least 0.3 from zero, with a random sign, so the vector can
        // always be normalised and the twist involves all three axes. At the least, 0.3 beside two
        // of 1 becomes about 0.21.
        const float size = engine::Random().Range(WEAKEST_AXIS, 1.0F);
        return engine::Random().Range(0, 2) == 0 ? size : -size;
    };
    const Vec3 axis = engine::Normalized({draw(), draw(), draw()});
    Object().Require<engine::Rigidbody>().AddTorque(axis * torquePower);
}

} // namespace retired
