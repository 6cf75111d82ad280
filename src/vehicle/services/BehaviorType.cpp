/*
 * Imposes a driving preset on one car, part by part, and skips the parts it lacks. Switches,
 * curves and a few numbers are overwritten, while other numbers are only moved into the preset's
 * range, so a car keeps its own tuning where that already fits. Earlier values are not stored, so
 * a second preset starts from what the first one left.
 */
#include "vehicle/services/BehaviorType.h"

#include "engine/physics/Rigidbody.h"
#include "vehicle/Drovik_CarController.h"
#include "vehicle/aids/Drovik_Stability.h"
#include "vehicle/drivetrain/Drovik_Differential.h"
#include "vehicle/drivetrain/Drovik_Gearbox.h"
#include "vehicle/input/Drovik_Input.h"
#include "vehicle/wheels/Drovik_Axle.h"
#include "vehicle/wheels/Drovik_WheelCollider.h"

namespace vehicle {

namespace {

void Confine(float& value, float minimum, float maximum) {
    value = engine::Clamp(value, minimum, maximum);
}

void Apply(const BehaviorType& preset, Drovik_Stability& aids) {
    aids.ABS = preset.ABS;
    aids.ESP = preset.ESP;
    aids.TCS = preset.TCS;
    aids.steeringHelper = preset.steeringHelper;
    aids.tractionHelper = preset.tractionHelper;
    aids.angularDragHelper = preset.angularDragHelper;

    Confine(aids.steerHelperStrength, preset.steeringHelperStrengthMinimum,
            preset.steeringHelperStrengthMaximum);
    Confine(aids.tractionHelperStrength, preset.tractionHelperStrengthMinimum,
            preset.tractionHelperStrengthMaximum);
    Confine(aids.angularDragHelperStrength, preset.angularDragHelperMinimum,
            preset.angularDragHelperMaximum);
}

void Apply(const BehaviorType& preset, Drovik_Input& input) {
    input.steeringCurve = preset.steeringCurve;
    input.steeringLimiter = preset.limitSteering;
    input.counterSteering = preset.counterSteering;
    Confine(input.counterSteerFactor, preset.counterSteeringMinimum, preset.counterSteeringMaximum);
    input.ResetInputs();
}

void Apply(const BehaviorType& preset, Drovik_Axle& axle) {
    // This is a floor without a ceiling: a car with a greater force keeps it.
    axle.antirollForce = std::max(axle.antirollForce, preset.antiRollMinimum);
    Confine(axle.steerSpeed, preset.steeringSpeedMinimum, preset.steeringSpeedMaximum);

    for (Drovik_WheelCollider* wheel : axle.Wheels()) {
        // Decided for each wheel by its place relative to its parent object, not by the axle. A
        // wheel at exactly zero counts as a rear one.
        const bool isFront = wheel->Object().LocalPosition().z > 0;
        const Tyre& tyre = isFront ? preset.frontTyres : preset.rearTyres;
        wheel->driftMode = preset.driftMode;
        wheel->SetFrictionCurvesForward(tyre.forward);
        wheel->SetFrictionCurvesSideways(tyre.sideways);
    }
}

} // namespace

void BehaviorType::ApplyTo(Drovik_CarController& car) const {
    car.Rigid().SetAngularDrag(angularDrag);

    if (Drovik_Stability* aids = car.Stability()) {
        Apply(*this, *aids);
    }
    if (Drovik_Input* input = car.Inputs()) {
        Apply(*this, *input);
    }
    // A car with fewer than two axles keeps its own tyre curves, drift mode, anti-roll force and
    // steering speed.
    if (const auto axles = car.AllAxles(); axles.size() >= 2) {
        for (Drovik_Axle* axle : axles) {
            Apply(*this, *axle);
        }
    }
    if (Drovik_Gearbox* gearbox = car.Gearbox()) {
        // The threshold is replaced outright, whereas the shifting time is only confined.
        gearbox->shiftThreshold = gearShiftingThreshold;
        Confine(gearbox->shiftingTime, gearShiftingDelayMinimum, gearShiftingDelayMaximum);
    }
    if (Drovik_Differential* differential = car.Differential()) {
        differential->differentialType = differentialType;
    }
}

} // namespace vehicle
