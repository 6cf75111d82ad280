/*
 * Fuel is worked out once a frame from throttle and idle need, and the physics step turns it into
 * revolutions, boost and torque. Within a step the order counts: boost and torque read the new
 * revolutions, and the driveline's feedback scales the torque just made before it is sent on. The
 * rev limiter closes the loop by cutting the fuel of later frames.
 */
#include "vehicle/drivetrain/Drovik_Engine.h"

#include "engine/async/Wait.h"
#include "vehicle/Drovik_CarController.h"

namespace vehicle {

using engine::Clamp01;

namespace {

constexpr float CRANK_SECONDS = 1;

/// Idle fuel tapers off up to this multiple of the idle revolutions.
constexpr float IDLE_LIMIT = 4.0F / 3;

/// How fast, per second, an engaged driveline pulls the revolutions to its own.
constexpr float DRIVELINE_PULL = 5;
constexpr float REV_LIMIT = 0.975F;

} // namespace

void Drovik_Engine::StartEngine() {
    if (!engineRunning && !engineStarting) {
        Crank();
    }
}

void Drovik_Engine::Reload() {
    engineStarting = false;
    cutFuel = false;
    turboBlowOut = false;
    fuelInput = 0;
    idleInput = 0;
    turboChargePsi = 0;
    producedTorqueAsNM = 0;
    engineRPM = engineRunning ? minEngineRPM : 0;
    // The raw target has to match, or the next step would pull the revolutions back towards their
    // old value.
    _wantedEngineRPMRaw = engineRPM;
}

void Drovik_Engine::Register(Drovik_CarController& root) {
    root.Fill(*this);
}

void Drovik_Engine::OnFrame() {
    if (overrideEngineRPM) {
        return;
    }

    // With minEngineRPM at 750 the idle fuel ends at 1000 revolutions; at 750 it is 0.25.
    idleInput = engineRunning ? 1 - Clamp01(engineRPM / (minEngineRPM * IDLE_LIMIT)) : 0;

    const bool getsFuel = engineRunning && !cutFuel && engineRPM < maxEngineRPM;
    fuelInput = getsFuel ? Clamp01(CarController().throttleInput_P + idleInput) : 0;
}

void Drovik_Engine::OnPhysicsStep() {
    if (!overrideEngineRPM) {
        RPM();
    }
    TurboCharger();
    GenerateKW();
    FeedbackKW();

    outputEvent.Invoke({producedTorqueAsNM});
}

engine::Task<> Drovik_Engine::Crank() {
    // Set before the wait, so that a second StartEngine during it is refused.
    engineStarting = true;
    co_await engine::Seconds(CRANK_SECONDS);

    engineRunning = true;
    engineStarting = false;
}

void Drovik_Engine::RPM() {
    const Drovik_CarController& car = CarController();
    const float step = engine::Time::PhysicsStep();
    // A pressed clutch or neutral lets fuel raise the revolutions. Engaged and in gear, freedom is
    // 0 and coupling 1, so the driveline leads.
    const float freedom = Clamp01(car.clutchInput_V + (1 - car.gearInput_V));
    const float coupling = (1 - car.clutchInput_V) * car.gearInput_V;

    float wanted = _wantedEngineRPMRaw + step * fuelInput * maxEngineRPM * freedom;
    // Fully coupled, a step of 0.02 s closes a tenth of the gap.
    wanted += step * DRIVELINE_PULL * coupling * (car.tractionWheelRPM2EngineRPM - wanted);
    wanted -= step * engineFriction * maxEngineRPM;
    _wantedEngineRPMRaw = engine::Clamp(wanted, 0, maxEngineRPM);

    engineRPM =
        engine::SmoothDamp(engineRPM, _wantedEngineRPMRaw, _engineVelocity, engineInertia, step);
    if (engineRevLimiter) {
        cutFuel = engineRPM >= REV_LIMIT * maxEngineRPM;
    }
}

void Drovik_Engine::TurboCharger() {
    if (!engineRunning || !turboCharged) {
        turboChargePsi = 0;
        turboBlowOut = false;
        return;
    }

    const float spool = engine::InverseLerp(maxEngineRPM / 2, maxEngineRPM, engineRPM);
    const float boost = maxTurboChargePsi * Clamp01(fuelInput * spool);
    // Compared before turboChargePsi is overwritten, since it still holds the last step's boost.
    turboBlowOut = fuelInput == 0 && boost < turboChargePsi;
    turboChargePsi = boost;
}

void Drovik_Engine::GenerateKW() {
    producedTorqueAsNM = NMCurve.Evaluate(engineRPM) * maximumTorqueAsNM * fuelInput * _multiplier;
    if (turboCharged) {
        // With the default figures, 6 of 12 psi gives a factor of 1.375.
        producedTorqueAsNM *= engine::Lerp(
            1, turboChargerCoEfficient, engine::InverseLerp(0, maxTurboChargePsi, turboChargePsi));
    }
    _multiplier = 1;
}

void Drovik_Engine::FeedbackKW() {
    // A driveline that turns faster than the engine takes torque away.
    const float overrun = CarController().tractionWheelRPM2EngineRPM - engineRPM;
    // With a limit of 7000, a driveline 1750 faster halves the torque, and one 3500 faster leaves
    // none. A slower one changes nothing.
    producedTorqueAsNM *= 1 - Clamp01(overrun / (maxEngineRPM / 2));
}

} // namespace vehicle
