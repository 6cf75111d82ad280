#pragma once

#include <boost/describe/class.hpp>

#include "vehicle/Drovik_Component.h"

namespace vehicle {

struct StabilitySpec {
    /// Releases the brake of a wheel that locks.
    bool ABS = true;

    /// Brakes single wheels against a slide.
    bool ESP = true;

    /// Takes torque from a wheel that spins.
    bool TCS = true;

    // The slips from which they act, and how hard.
    float engageABSThreshold = 0.35F;
    float engageESPThreshold = 0.5F;
    float engageTCSThreshold = 0.35F;
    float ABSIntensity = 1;
    float ESPIntensity = 0.5F;
    float TCSIntensity = 1;

    /// Damps sliding and yawing, and pushes the body the way that it is steered.
    bool steeringHelper = true;
    float steerHelperStrength = 0.2F;

    /// Loosens the front tyres while they are steered against a slide.
    bool tractionHelper = true;
    float tractionHelperStrength = 0.2F;

    /// Raises the body's angular drag with its speed.
    bool angularDragHelper = false;
    float angularDragHelperStrength = 0.2F;

    /// Slows the body's turning once it is more than maxDriftAngle degrees off its course.
    bool driftAngleLimiter = false;
    float maxDriftAngle = 30;
    float driftAngleCorrectionFactor = 3;
};
BOOST_DESCRIBE_STRUCT(StabilitySpec, (),
                      (ABS, ESP, TCS, engageABSThreshold, engageESPThreshold, engageTCSThreshold,
                       ABSIntensity, ESPIntensity, TCSIntensity, steeringHelper,
                       steerHelperStrength, tractionHelper, tractionHelperStrength,
                       angularDragHelper, angularDragHelperStrength, driftAngleLimiter,
                       maxDriftAngle, driftAngleCorrectionFactor))

/// The driving aids. Each acts for one physics step at a time, on the wheels or on the body.
class Drovik_Stability final : public Drovik_Component, public StabilitySpec {
public:
    explicit Drovik_Stability(const StabilitySpec& spec = {}) : StabilitySpec(spec) {}

    void Reload() override;

    // Whether each acted in the last step.
    bool ABSEngaged = false;
    bool ESPEngaged = false;
    bool TCSEngaged = false;

private:
    void Register(Drovik_CarController& root) override;
    void OnPhysicsStep() override;

    // Each of these three returns whether it has acted.
    bool UpdateESP();
    bool UpdateTCS();
    bool UpdateABS();

    void SteeringHelper();
    void TractionHelper();
    void AngularDragHelper();
    void LimitDriftAngle();
    void AidDrift();
};

} // namespace vehicle
