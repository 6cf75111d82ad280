/*
 * The physics step turns the wheels' mean sideways slip into a target roll, and each frame eases
 * the anchor towards it, so the lean stays smooth between physics steps.
 */
#include "vehicle/visuals/Drovik_BodyTilt.h"

#include "engine/scene/Time.h"
#include "vehicle/aids/Drovik_AeroDynamics.h"
#include "vehicle/wheels/Drovik_WheelCollider.h"

namespace vehicle {

namespace {

constexpr float DEGREES_PER_SLIP = -2;
constexpr float LEAN_RATE = 5;

} // namespace

Drovik_BodyTilt_Anchor& Drovik_BodyTilt::Anchor() {
    if (!_anchor) {
        _anchor = Object().GetInChildren<Drovik_BodyTilt_Anchor>(engine::Search::IncludeInactive);
    }
    if (!_anchor) {
        _anchor = Object().AddChild("Drovik_BodyTilt_Anchor").Add<Drovik_BodyTilt_Anchor>();
    }

    // Repeated on every call, so the pivot follows a centre of mass that moves.
    if (Drovik_AeroDynamics* aeroDynamics = CarController().AeroDynamics()) {
        _anchor->Object().SetPosition(aeroDynamics->COM().Position());
    }
    return *_anchor;
}

void Drovik_BodyTilt::Reload() {
    _currentAngle = 0;
    Anchor().Object().SetLocalRotation({});
}

void Drovik_BodyTilt::OnPhysicsStep() {
    const auto& wheels = CarController().AllWheelColliders();

    float meanSlip = 0;
    for (const auto& wheel : wheels) {
        // Dividing inside the loop leaves the mean at 0 when there are no wheels, with no division
        // by zero.
        meanSlip += wheel->wheelSlipAmountSideways / static_cast<float>(wheels.size());
    }

    const float angle = meanSlip * DEGREES_PER_SLIP * tiltMultiplier;
    // With the default settings a mean slip of 0.5 gives -1 degree, and 3 gives -6, which is held
    // at -2. NaN is caught first, as it would otherwise spread into the anchor's rotation.
    _currentAngle = std::isnan(angle) ? 0 : engine::Clamp(angle, -maxTiltAngle, maxTiltAngle);
}

void Drovik_BodyTilt::OnFrame() {
    engine::SceneObject& anchor = Anchor().Object();
    // The last argument is the share of the remaining turn: 0.1 for a frame of 0.02 s.
    anchor.SetLocalRotation(engine::Slerp(anchor.LocalRotation(),
                                          engine::Euler(0, 0, _currentAngle),
                                          LEAN_RATE * engine::Time::Delta()));
}

} // namespace vehicle
