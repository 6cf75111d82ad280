/*
 * The torque last received is passed on each physics step in proportion to how far the pedal is
 * released. Before that, the step settles the pedal from the driver's input or the automatic one,
 * unless an outside caller has taken it over. The force flag therefore has no effect during an
 * override.
 */
#include "vehicle/drivetrain/Drovik_Clutch.h"

#include "engine/scene/Time.h"
#include "vehicle/Drovik_CarController.h"

namespace vehicle {

namespace {

constexpr float PULL_AWAY_THROTTLE = 0.1F;

/// Above this many km/h the clutch stays engaged with no throttle, for engine braking.
constexpr float ROLLING_SPEED = 10;
constexpr float PRESSING_HANDBRAKE = 0.75F;

/// This near to the end of its travel the pedal goes all the way.
constexpr float SNAP_DISTANCE = 0.05F;

} // namespace

void Drovik_Clutch::Reload() {
    clutchInput = 1;
    receivedTorqueAsNM = 0;
    producedTorqueAsNM = 0;
}

void Drovik_Clutch::Register(Drovik_CarController& root) {
    root.Fill(*this);
}

void Drovik_Clutch::OnPhysicsStep() {
    if (!overrideClutch) {
        const float pedal = automaticClutch ? MoveAutomaticPedal() : CarController().clutchInput_P;
        clutchInput = forceToPressClutch ? 1 : engine::Clamp01(pedal);
    }

    producedTorqueAsNM = receivedTorqueAsNM * (1 - clutchInput);
    outputEvent.Invoke({producedTorqueAsNM});
}

bool Drovik_Clutch::ShouldPress() {
    const Drovik_CarController& car = CarController();
    const bool isAtRest =
        car.throttleInput_V < PULL_AWAY_THROTTLE && car.AbsoluteSpeed() <= ROLLING_SPEED;

    return car.engineRPM <= engageRPM || isAtRest ||
           (pressClutchWhileShiftingGears && car.shiftingNow) ||
           (pressClutchWhileHandbraking && car.handbrakeInput_V >= PRESSING_HANDBRAKE);
}

float Drovik_Clutch::MoveAutomaticPedal() {
    const float target = ShouldPress() ? 1 : 0;
    // The move starts from the present clutchInput and carries its speed over in _velocity, so a
    // changed target bends the motion without a jump.
    const float pedal = engine::SmoothDamp(clutchInput, target, _velocity, 2 * clutchInertia,
                                           engine::Time::PhysicsStep());
    // Smoothing only nears its target, so 0.04 becomes 0 here; otherwise an engaged clutch would
    // keep losing some torque.
    return std::abs(pedal - target) < SNAP_DISTANCE ? target : pedal;
}

} // namespace vehicle
