/*
 * Gathers forces between physics steps and turns them into motion within one. The Add methods sum
 * into `_pending`, which `BeginStep` empties into the kick that it returns, after refreshing the
 * mass values in `_motion`. `Restrain` and `Advance` rely on those values: the first applies drag,
 * frozen axes and the spin limit to the velocities, and the second moves the object by them. A
 * kinematic body has its motion cleared instead.
 */
#include "engine/physics/Rigidbody.h"

#include <utility>

#include "engine/physics/world/PhysicsWorld.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr float MIN_MASS = 1e-4F;
// Keeps a flat or empty hull from giving zero inertia, by which `BeginStep` divides.
constexpr float MIN_HULL_SIZE = 0.01F;

bool IgnoresMass(ForceMode mode) {
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

// Lasting modes count for one step's seconds, instant ones in full.
float Duration(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Acceleration ? Time::PhysicsStep() : 1;
}

Vec3 FreeAxes(bool isXFrozen, bool isYFrozen, bool isZFrozen) {
    return {!isXFrozen, !isYFrozen, !isZFrozen};
}

// About each axis the inertia comes from the other two sides. Mass 12 and size {1, 2, 3} have the
// squares {1, 4, 9} with the sum 14, which gives {13, 10, 5}.
Vec3 BoxInertia(float mass, Vec3 size) {
    const Vec3 squares = glm::max(size * size, Vec3{MIN_HULL_SIZE * MIN_HULL_SIZE});
    return mass / 12 * (Vec3{squares.x + squares.y + squares.z} - squares);
}

} // namespace

void Rigidbody::SetMass(float kilograms) {
    _mass = std::max(kilograms, MIN_MASS);
}

Vec3 Rigidbody::WorldCenterOfMass() const {
    return Object().TransformPoint(CenterOfMass());
}

void Rigidbody::SetKinematic(bool isKinematic) {
    _isKinematic = isKinematic;
    if (isKinematic) {
        _motion = {};
    }
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    _pending.impulse += AsImpulse(force, mode);
}

void Rigidbody::AddRelativeForce(Vec3 force, ForceMode mode) {
    AddForce(Object().TransformDirection(force), mode);
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    const Vec3 impulse = AsImpulse(force, mode);
    _pending.impulse += impulse;
    // A push off the centre of mass also turns the body, by its arm crossed with the impulse.
    _pending.angularImpulse += glm::cross(worldPoint - WorldCenterOfMass(), impulse);
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    (IgnoresMass(mode) ? _pending.spinChange : _pending.angularImpulse) += torque * Duration(mode);
}

void Rigidbody::AddRelativeTorque(Vec3 torque, ForceMode mode) {
    AddTorque(Object().TransformDirection(torque), mode);
}

void Rigidbody::OnEnable() {
    _pose.Reset(Object());
    PerRun<PhysicsWorld>().Add(*this);
}

void Rigidbody::OnDisable() {
    _pending = {};
    PerRun<PhysicsWorld>().Remove(*this);
}

Vec3 Rigidbody::AsImpulse(Vec3 force, ForceMode mode) const {
    // Modes that ignore mass are multiplied by it here because `BeginStep` divides by it: a
    // velocity change of 3 at mass 2 is stored as 6 and comes out as 3.
    return force * Duration(mode) * (IgnoresMass(mode) ? _mass : 1);
}

Kick Rigidbody::BeginStep(Vec3 gravity) {
    // Taken before the kinematic check, so forces added to a kinematic body are dropped and do not
    // pile up until it is freed.
    const Pending pending = std::exchange(_pending, {});
    _pose.FollowStepHooks(Object());
    if (_isKinematic) {
        _motion = {};
        return {};
    }

    const auto [x, y, z, pitch, yaw, roll] = _constraints;
    const Vec3 inertia = BoxInertia(_mass, _hull.Size() * Object().WorldScale());
    _motion.center = WorldCenterOfMass();
    _motion.rotation = Object().Rotation();
    _motion.inverseMass = 1 / _mass;
    _motion.freeAxes = FreeAxes(x, y, z);
    // A frozen axis gets 0, so no angular impulse can turn the body about it.
    _motion.localInverseInertia = FreeAxes(pitch, yaw, roll) / inertia;
    _motion.push = {};
    _motion.travel = 1;

    const glm::mat3 axes = glm::mat3_cast(_motion.rotation);
    const Vec3 inverse = _motion.localInverseInertia;
    // Turns the inverse inertia from the body's axes to the world's: the rotation, with its
    // columns scaled, times its own transpose.
    _motion.inverseInertia =
        glm::mat3{axes[0] * inverse.x, axes[1] * inverse.y, axes[2] * inverse.z} *
        glm::transpose(axes);

    const Vec3 fall = _usesGravity ? gravity * Time::PhysicsStep() : Vec3{};
    return {(fall + pending.impulse / _mass) * _motion.freeAxes,
            _motion.inverseInertia * pending.angularImpulse + pending.spinChange};
}

void Rigidbody::Restrain() {
    // The clamp keeps strong drag from reversing the motion. Drag 2 over a step of 0.02 s leaves
    // 0.96 of the velocity.
    _motion.velocity *= _motion.freeAxes * Clamp01(1 - _drag * Time::PhysicsStep());

    const Vec3 localSpin = glm::conjugate(_motion.rotation) * _motion.spin;
    // The sign is 0 on frozen axes and 1 on free ones, which strips the forbidden spin in the
    // body's own space.
    const Vec3 freeSpin = _motion.rotation * (localSpin * glm::sign(_motion.localInverseInertia));
    _motion.spin = ClampMagnitude(freeSpin * Clamp01(1 - _angularDrag * Time::PhysicsStep()),
                                  _maxAngularVelocity);
}

void Rigidbody::Advance() {
    const float seconds = Time::PhysicsStep() * _motion.travel;
    const Quat from = _motion.rotation;
    // Adds half the turn as a small quaternion, which is close for small angles; normalizing
    // removes the growth in length.
    const Quat to = glm::normalize(Quat{1, _motion.spin * (seconds / 2)} * from);

    // The body turns about its centre of mass, which swings the object's origin round it.
    const Vec3 arm = CenterOfMass() * Object().WorldScale();
    // With an arm of {1, 0, 0} and a quarter turn about z, the origin moves by {1, -1, 0}.
    const Vec3 swing = from * arm - to * arm;
    _pose.Move(Object(), _motion.velocity * seconds + _motion.push + swing, to);
}

} // namespace engine
