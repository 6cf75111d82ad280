#pragma once

#include <optional>

#include "engine/math/Bounds.h"
#include "engine/physics/Collision.h"
#include "engine/physics/world/BodyPose.h"
#include "engine/physics/world/Motion.h"
#include "engine/scene/Component.h"

namespace engine {

/// How the vector that is given to AddForce or AddTorque is meant.
enum class ForceMode {
    Force,          ///< Acts for one physics step.
    Acceleration,   ///< The same, whatever the mass.
    Impulse,        ///< Acts all at once.
    VelocityChange, ///< The same, whatever the mass.
};

/// What a body may not do: move along an axis of the world, or turn about an axis of its own.
struct RigidbodyConstraints {
    bool freezePositionX = false;
    bool freezePositionY = false;
    bool freezePositionZ = false;
    bool freezeRotationX = false;
    bool freezeRotationY = false;
    bool freezeRotationZ = false;

    bool operator==(const RigidbodyConstraints&) const = default;
};

/// Moves its object by forces and by the contacts of the colliders on and below it. Vectors are in
/// world space unless a name says Relative, and angular velocities in radians a second.
///
/// During a physics step the object has the body's true pose; between steps, one that is blended
/// for drawing. Writing the position of the object or of an ancestor teleports the body, and
/// writing only the rotation turns it without holding it up.
class Rigidbody final : public Component, public ContactEvents {
public:
    /// Of the centre of mass.
    [[nodiscard]] Vec3 Velocity() const { return _motion.velocity; }
    void SetVelocity(Vec3 velocity) { _motion.velocity = velocity; }

    [[nodiscard]] Vec3 AngularVelocity() const { return _motion.spin; }
    void SetAngularVelocity(Vec3 velocity) { _motion.spin = velocity; }

    [[nodiscard]] float Mass() const { return _mass; }
    void SetMass(float kilograms);

    /// The share of its velocity that the body loses in a second.
    [[nodiscard]] float Drag() const { return _drag; }
    void SetDrag(float drag) { _drag = drag; }

    [[nodiscard]] float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag) { _angularDrag = drag; }

    [[nodiscard]] float MaxAngularVelocity() const { return _maxAngularVelocity; }
    void SetMaxAngularVelocity(float limit) { _maxAngularVelocity = limit; }

    /// In the object's space. Until it is set, the middle of the solid colliders.
    [[nodiscard]] Vec3 CenterOfMass() const { return _centerOfMass.value_or(_hull.Center()); }
    void SetCenterOfMass(Vec3 localPoint) { _centerOfMass = localPoint; }
    [[nodiscard]] Vec3 WorldCenterOfMass() const;

    [[nodiscard]] RigidbodyConstraints Constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints) { _constraints = constraints; }

    /// A kinematic body has no velocity and moves only when its pose is written.
    [[nodiscard]] bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic);

    [[nodiscard]] bool UsesGravity() const { return _usesGravity; }
    void SetUseGravity(bool usesGravity) { _usesGravity = usesGravity; }

    [[nodiscard]] bool IsInterpolated() const { return _isInterpolated; }
    void SetInterpolated(bool isInterpolated) { _isInterpolated = isInterpolated; }

    // These add up and take effect in the next physics step.

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

private:
    friend class PhysicsWorld;

    struct Pending {
        Vec3 impulse;
        Vec3 angularImpulse;
        Vec3 spinChange;
    };

    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] Vec3 AsImpulse(Vec3 force, ForceMode mode) const;

    /// Readies `_motion` for a step, and returns what gravity and the added forces are to do to it.
    [[nodiscard]] Kick BeginStep(Vec3 gravity);
    void Restrain();
    void Advance();

    Motion _motion;
    BodyPose _pose;
    Pending _pending;

    /// The box around the solid colliders, in the object's space. It gives the inertia.
    Bounds _hull = Bounds::Around({}, {1, 1, 1});

    std::optional<Vec3> _centerOfMass;
    RigidbodyConstraints _constraints;
    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05F;
    float _maxAngularVelocity = 7;
    bool _isKinematic = false;
    bool _usesGravity = true;
    bool _isInterpolated = true;
};

} // namespace engine
