/*
 * Holds one handling preset as plain data: which driving aids are on, how steering behaves, the
 * limits for a vehicle's own strengths, and the tyres of both axles. Presets live in
 * Drovik_Settings::behaviorTypes, where SelectedBehaviorType picks one by index, and ApplyTo lays
 * it over a car without changing the preset. The description at the end exposes the fields by name
 * to code that walks them.
 */
#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "engine/math/Curve.h"
#include "vehicle/drivetrain/DrivetrainModes.h"
#include "vehicle/wheels/TyreCurve.h"

namespace vehicle {

class Drovik_CarController;

/// A style of handling that can be laid over any vehicle. Where it gives a minimum and a maximum,
/// the vehicle keeps its own value as far as they allow.
struct BehaviorType {
    void ApplyTo(Drovik_CarController& car) const;

    std::string behaviorName;

    bool ABS = true;
    bool ESP = true;
    bool TCS = true;
    bool steeringHelper = true;
    bool tractionHelper = true;
    bool angularDragHelper = false;
    bool driftMode = false;

    // Nearly all of the drop comes early: from 1 to 0.2 over the first 100, then only to 0.15 over
    // the next 100.
    engine::Curve steeringCurve = engine::Curve::Linear({{0, 1}, {100, 0.2F}, {200, 0.15F}});
    bool counterSteering = true;
    bool limitSteering = true;
    DifferentialType differentialType = DifferentialType::Limited;

    // Keep each minimum at or below its maximum, or no value can satisfy both.
    float counterSteeringMinimum = 0;
    float counterSteeringMaximum = 1;
    float steeringSpeedMinimum = 0.5F;
    float steeringSpeedMaximum = 2;
    float steeringHelperStrengthMinimum = 0;
    float steeringHelperStrengthMaximum = 1;
    float tractionHelperStrengthMinimum = 0;
    float tractionHelperStrengthMaximum = 1;
    float angularDrag = 0.5F;
    float angularDragHelperMinimum = 0;
    float angularDragHelperMaximum = 1;
    // Only a lower bound, with no maximum to pair with it.
    float antiRollMinimum = 0;
    float gearShiftingThreshold = 0.8F;
    float gearShiftingDelayMinimum = 0;
    float gearShiftingDelayMaximum = 1;

    Tyre frontTyres;
    Tyre rearTyres;
};
// A new field must be added here too, since Boost.Describe reports only the members listed.
BOOST_DESCRIBE_STRUCT(BehaviorType, (),
                      (behaviorName, ABS, ESP, TCS, steeringHelper, tractionHelper,
                       angularDragHelper, driftMode, steeringCurve, counterSteering, limitSteering,
                       differentialType, counterSteeringMinimum, counterSteeringMaximum,
                       steeringSpeedMinimum, steeringSpeedMaximum, steeringHelperStrengthMinimum,
                       steeringHelperStrengthMaximum, tractionHelperStrengthMinimum,
                       tractionHelperStrengthMaximum, angularDrag, angularDragHelperMinimum,
                       angularDragHelperMaximum, antiRollMinimum, gearShiftingThreshold,
                       gearShiftingDelayMinimum, gearShiftingDelayMaximum, frontTyres, rearTyres))

} // namespace vehicle
