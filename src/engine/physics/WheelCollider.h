#pragma once

#include <optional>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider;

/// A tyre's grip, as a share of its load, over its slip: it rises to the extremum and then falls
/// off to the asymptote.
struct WheelFrictionCurve {
    float extremumSlip = 0.4F;
    float extremumValue = 1;
    float asymptoteSlip = 0.8F;
    float asymptoteValue = 0.5F;
    float stiffness = 1; ///< Scales the whole curve.

    [[nodiscard]] float Evaluate(float slip) const;
};

/// Where and how a wheel met the ground in the last physics step.
struct WheelHit {
    Handle<Collider> collider;
    Vec3 point;
    Vec3 normal;
    Vec3 forwardDir;
    Vec3 sidewaysDir;
    float force = 0;        ///< The load on the tyre, in newtons.
    float forwardSlip = 0;  ///< Positive in forward wheelspin.
    float sidewaysSlip = 0; ///< Positive when the tyre slides to the right.
};

/// A sprung wheel that carries and drives the Rigidbody above it. Its object marks the top of the
/// suspension's travel. It feels the ground with one ray and is itself hit by nothing.
class WheelCollider final : public Component {
public:
    [[nodiscard]] float Rpm() const;
    [[nodiscard]] bool IsGrounded() const { return _hit.has_value(); }
    [[nodiscard]] const std::optional<WheelHit>& GroundHit() const { return _hit; }

    /// The middle of the wheel in the world.
    [[nodiscard]] Vec3 HubPosition() const;

    /// Into how many parts the tyres divide a physics step, below and above a speed in m/s. A
    /// vehicle goes by the wheel that asks for the most.
    void ConfigureVehicleSubsteps(float speedThreshold, int stepsBelow, int stepsAbove);

    float radius = 0.5F;
    float mass = 20;
    float wheelDampingRate = 0.25F; ///< N m for each radian a second.

    float suspensionDistance = 0.3F;
    float spring = 35000; ///< N/m, from full droop.
    float damper = 4500;  ///< N s/m.

    /// How far above the ground the wheel's forces act on the body.
    float forceAppPointDistance = 0;

    WheelFrictionCurve forwardFriction;
    WheelFrictionCurve sidewaysFriction{0.2F, 1, 0.5F, 0.75F};

    float steerAngle = 0;
    float motorTorque = 0; ///< N m.
    float brakeTorque = 0; ///< N m.

private:
    friend class Tyre;

    void OnEnable() override;
    void OnDisable() override;

    std::optional<WheelHit> _hit;
    float _spin = 0; ///< Radians a second.
    float _compression = 0;
    float _substepSpeed = 10;
    int _substepsWhenSlow = 9;
    int _substepsWhenFast = 6;
};

} // namespace engine
