#pragma once

#include <boost/describe/class.hpp>

#include "engine/math/Color.h"

namespace vehicle {

class Drovik_UpgradeComponent;

/// The index of a part that has not been chosen.
inline constexpr int NOTHING_CHOSEN = -1;

/// The paint of a car that still has its factory colours.
inline constexpr engine::Color UNPAINTED{1, 1, 1, 0};

[[nodiscard]] bool IsUnpainted(engine::Color paint);

/// A car's mechanical set-up, in metres, N/m, N·s/m and degrees.
struct Drovik_CustomizationData {
    /// False until the values have been taken from a car.
    bool initialized = false;

    float suspensionDistanceFront = 0.2F;
    float suspensionDistanceRear = 0.2F;
    float suspensionSpringForceFront = 55000;
    float suspensionSpringForceRear = 55000;
    float suspensionDamperFront = 3500;
    float suspensionDamperRear = 3500;
    float suspensionTargetFront = 0.5F;
    float suspensionTargetRear = 0.5F;
    float cambersFront = 0;
    float cambersRear = 0;
    float gearShiftingThreshold = 0.8F;

    /// The share of the highest revolutions at which the clutch bites.
    float clutchThreshold = 0.1F;

    bool counterSteering = true;
    bool steeringLimiter = true;
    bool ABS = false;
    bool ESP = false;
    bool TCS = false;

    /// The steering helper.
    bool SH = false;
    bool NOS = false;
    bool revLimiter = false;
    bool automaticTransmission = false;

    engine::Color headlightColor = engine::WHITE;
    engine::Color wheelSmokeColor = engine::WHITE;
};
BOOST_DESCRIBE_STRUCT(Drovik_CustomizationData, (),
                      (initialized, suspensionDistanceFront, suspensionDistanceRear,
                       suspensionSpringForceFront, suspensionSpringForceRear, suspensionDamperFront,
                       suspensionDamperRear, suspensionTargetFront, suspensionTargetRear,
                       cambersFront, cambersRear, gearShiftingThreshold, clutchThreshold,
                       counterSteering, steeringLimiter, ABS, ESP, TCS, SH, NOS, revLimiter,
                       automaticTransmission, headlightColor, wheelSmokeColor))

/// All that has been done to one car, as it is stored.
struct Drovik_CustomizationLoadout {
    /// Copies in the members that this manager looks after.
    void UpdateLoadout(const Drovik_UpgradeComponent& component);

    engine::Color paint = UNPAINTED;
    int spoiler = NOTHING_CHOSEN;
    int siren = NOTHING_CHOSEN;
    int wheel = NOTHING_CHOSEN;

    int engineLevel = 0;
    int handlingLevel = 0;
    int brakeLevel = 0;
    int speedLevel = 0;
    int nosLevel = 0;

    int decalIndexFront = NOTHING_CHOSEN;
    int decalIndexBack = NOTHING_CHOSEN;
    int decalIndexLeft = NOTHING_CHOSEN;
    int decalIndexRight = NOTHING_CHOSEN;
    int neonIndex = NOTHING_CHOSEN;

    Drovik_CustomizationData customizationData;
};
BOOST_DESCRIBE_STRUCT(Drovik_CustomizationLoadout, (),
                      (paint, spoiler, siren, wheel, engineLevel, handlingLevel, brakeLevel,
                       speedLevel, nosLevel, decalIndexFront, decalIndexBack, decalIndexLeft,
                       decalIndexRight, neonIndex, customizationData))

} // namespace vehicle
