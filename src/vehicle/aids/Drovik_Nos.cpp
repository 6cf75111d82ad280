/*
 * Spends a timer of seconds while the boost is on, and refills it after a rest. Each boosted frame
 * restarts the rest and multiplies the engine's torque anew.
 */
#include "vehicle/aids/Drovik_Nos.h"

#include "engine/scene/Time.h"
#include "vehicle/drivetrain/Drovik_Engine.h"

namespace vehicle {

namespace {

constexpr float MIN_INPUT = 0.5F;
constexpr float EMPTY_SECONDS = 0.1F;

} // namespace

void Drovik_Nos::OnFrame() {
    const Drovik_CarController& car = CarController();
    Drovik_Engine* motor = car.Engine();
    if (motor == nullptr) {
        return;
    }

    const float elapsed = engine::Time::Delta();
    // The boost ends with a tenth of a second left, and the rest period then starts to count.
    nosInUse = car.nosInput_P >= MIN_INPUT && car.throttleInput_V >= MIN_INPUT &&
               motor->engineRunning && timer > EMPTY_SECONDS;
    if (nosInUse) {
        _regenerateTimer = 0;
        timer -= elapsed;
        motor->Multiply(torqueMultiplier);
    }

    if (_regenerateTimer < regenerateTime) {
        _regenerateTimer += elapsed;
    } else {
        timer += elapsed * regenerateRate;
    }

    timer = engine::Clamp(timer, 0, durationTime);
    amount = engine::InverseLerp(0, durationTime, timer);
}

} // namespace vehicle
