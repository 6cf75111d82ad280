#pragma once

#include <boost/describe/class.hpp>

#include "engine/async/Task.h"
#include "engine/math/Curve.h"
#include "vehicle/Drovik_Component.h"
#include "vehicle/drivetrain/Drovik_Output.h"

namespace vehicle {

struct EngineSpec {
    float minEngineRPM = 750;
    float maxEngineRPM = 7000;
    float maximumTorqueAsNM = 300;

    /// The share of the peak torque, by revolutions.
    engine::Curve NMCurve{{750, 0.8F}, {4500, 1}, {7000, 0.85F}};

    /// The share of maxEngineRPM that is lost each second.
    float engineFriction = 0.2F;

    /// Seconds that the revolutions take to follow.
    float engineInertia = 0.15F;
    bool engineRevLimiter = true;

    bool turboCharged = false;
    float maxTurboChargePsi = 12;

    /// The torque factor at full boost.
    float turboChargerCoEfficient = 1.75F;
};
BOOST_DESCRIBE_STRUCT(EngineSpec, (),
                      (minEngineRPM, maxEngineRPM, maximumTorqueAsNM, NMCurve, engineFriction,
                       engineInertia, engineRevLimiter, turboCharged, maxTurboChargePsi,
                       turboChargerCoEfficient))

/// The first stage of the drivetrain: turns throttle into revolutions and torque.
class Drovik_Engine final : public Drovik_Component, public EngineSpec {
public:
    explicit Drovik_Engine(const EngineSpec& spec = {}) : EngineSpec(spec) {}

    /// Cranks for a second, then runs. Does nothing while running or starting.
    void StartEngine();

    /// A start that is under way still completes.
    void StopEngine() { engineRunning = false; }

    void OverrideRPM(float targetRPM) { engineRPM = targetRPM; }

    /// Scales the torque of the next physics step alone.
    void Multiply(float multiplier) { _multiplier = multiplier; }

    /// Back to idle, or to a standstill when it is not running.
    void Reload() override;

    /// The revolutions are set from outside, through OverrideRPM.
    bool overrideEngineRPM = false;
    bool engineRunning = true;
    bool engineStarting = false;
    float engineRPM = 0;

    /// Set by the rev limiter and by the speed limiter.
    bool cutFuel = false;

    /// From 0 to 1: the throttle plus what keeps the engine idling.
    float fuelInput = 0;
    float idleInput = 0;

    float turboChargePsi = 0;

    /// The boost fell with the throttle closed in the last step.
    bool turboBlowOut = false;

    float producedTorqueAsNM = 0;
    Drovik_Event_Output outputEvent;

private:
    void Register(Drovik_CarController& root) override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    engine::Task<> Crank();
    void RPM();
    void TurboCharger();
    void GenerateKW();
    void FeedbackKW();

    float _wantedEngineRPMRaw = 0;
    float _engineVelocity = 0;
    float _multiplier = 1;
};

} // namespace vehicle
