/*
 * Gives a wheel's tyre grip, speed and hub position from its current state, and lists it in the
 * physics world while enabled.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/physics/world/PhysicsWorld.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace engine {

float WheelFrictionCurve::Evaluate(float slip) const {
    if (slip < extremumSlip) {
        // Grip climbs steeply and flattens at the peak: half the extremum slip already gives 0.5 *
        // 1.5 = 0.75 of it.
        const float rise = slip / extremumSlip;
        return stiffness * extremumValue * rise * (2 - rise);
    }
    return stiffness * SmoothStep(extremumValue, asymptoteValue,
                                  InverseLerp(extremumSlip, asymptoteSlip, slip));
}

float WheelCollider::Rpm() const {
    // From radians a second: a spin of 2 * PI gives 60.
    return _spin * 60 / (2 * PI);
}

Vec3 WheelCollider::HubPosition() const {
    // Compression lifts the hub towards the object's position, never above it.
    return Object().Position() - Object().Up() * std::max(suspensionDistance - _compression, 0.0F);
}

void WheelCollider::ConfigureVehicleSubsteps(float speedThreshold, int stepsBelow, int stepsAbove) {
    _substepSpeed = speedThreshold;
    _substepsWhenSlow = stepsBelow;
    _substepsWhenFast = stepsAbove;
}

void WheelCollider::OnEnable() {
    PerRun<PhysicsWorld>().Add(*this);
}

void WheelCollider::OnDisable() {
    _hit.reset();
    _spin = 0;
    PerRun<PhysicsWorld>().Remove(*this);
}

} // namespace engine
