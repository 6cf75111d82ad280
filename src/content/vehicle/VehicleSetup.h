#pragma once

#include <boost/describe/class.hpp>

#include "vehicle/aids/Drovik_AeroDynamics.h"
#include "vehicle/aids/Drovik_Stability.h"
#include "vehicle/drivetrain/Drovik_Clutch.h"
#include "vehicle/drivetrain/Drovik_Differential.h"
#include "vehicle/drivetrain/Drovik_Engine.h"
#include "vehicle/drivetrain/Drovik_Gearbox.h"
#include "vehicle/input/Drovik_Input.h"
#include "vehicle/wheels/Drovik_Axle.h"
#include "vehicle/wheels/TyreCurve.h"

namespace content {

/// Heights are metres above the road.
struct BodySetup {
    float mass = 1350;
    float drag = 0.01F;
    float angularDrag = 0.5F;
    float centerOfMassHeight = 0.35F;

    // The collider is a box, which reaches past the wheels' centres by the two overhangs.
    float floorHeight = 0.25F;
    float roofHeight = 1.3F;
    float sideOverhang = 0.15F;
    float endOverhang = 0.8F;
};
BOOST_DESCRIBE_STRUCT(BodySetup, (),
                      (mass, drag, angularDrag, centerOfMassHeight, floorHeight, roofHeight,
                       sideOverhang, endOverhang))

struct WheelSetup {
    float radius = 0.33F;
    float suspensionDistance = 0.2F;
    float spring = 45000;
    float damper = 2500;
    float forceAppPointDistance = 0.15F;
    vehicle::Tyre tyre;
};
BOOST_DESCRIBE_STRUCT(WheelSetup, (),
                      (radius, suspensionDistance, spring, damper, forceAppPointDistance, tyre))

/// Every number that makes a car drive the way it does.
struct VehicleSetup {
    /// That of the game's cars, from config/vehicle/car.json.
    [[nodiscard]] static const VehicleSetup& Standard();

    BodySetup body;
    WheelSetup wheels;
    vehicle::InputSpec input;
    vehicle::EngineSpec engine;
    vehicle::ClutchSpec clutch;
    vehicle::GearboxSpec gearbox;
    vehicle::DifferentialSpec differential;
    vehicle::AxleSpec frontAxle;
    vehicle::AxleSpec rearAxle;
    vehicle::StabilitySpec stability;
    vehicle::AeroDynamicsSpec aeroDynamics;
};
BOOST_DESCRIBE_STRUCT(VehicleSetup, (),
                      (body, wheels, input, engine, clutch, gearbox, differential, frontAxle,
                       rearAxle, stability, aeroDynamics))

} // namespace content
