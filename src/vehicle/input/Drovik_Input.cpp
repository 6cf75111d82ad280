/*
 * Each frame a record of pedal and steering values is chosen, clamped into this component's fields
 * and then reworked, first by the road's heading and then by the vehicle's aids. The order
 * matters, since each stage changes what the one before it left in the fields. The record is the
 * player's, one handed in through OverrideInputs, or a fresh one after control has changed hands.
 * The gearbox is also driven from here, to go in and out of reverse.
 */
#include "vehicle/input/Drovik_Input.h"

#include "engine/scene/Find.h"
#include "vehicle/Drovik_CarController.h"
#include "vehicle/drivetrain/Drovik_Gearbox.h"
#include "vehicle/input/DriverCommands.h"
#include "vehicle/input/Drovik_InputManager.h"
#include "vehicle/input/IRoadHeading.h"
#include "vehicle/wheels/Drovik_Axle.h"
#include "vehicle/wheels/Drovik_WheelCollider.h"

namespace vehicle {

using engine::Clamp;
using engine::Clamp01;

namespace {

constexpr float STANDSTILL_SPEED = 1;
constexpr float REVERSING_BRAKE = 0.75F;

/// Below this many km/h the tyres' slip says nothing, and the full lock is wanted for parking.
constexpr float MIN_LIMITER_SPEED = 5;

} // namespace

void Drovik_Input::OverrideInputs(std::shared_ptr<Drovik_Inputs> newInputs) {
    // The record is shared and read again every frame, so a caller that keeps the pointer can go
    // on changing the inputs through it.
    _inputs = std::move(newInputs);
    _overridePlayerInputs = true;

    // Control may have changed hands earlier in this frame, which must not cost the new record.
    _oldCanControl = CarController().canControl;
    _oldExternalControl = CarController().externalControl;
}

void Drovik_Input::ResetInputs() {
    _inputs = std::make_shared<Drovik_Inputs>();
    // Read at once, so the fields do not hold the old values until the next frame.
    ReadRecord();
}

float Drovik_Input::CalculateAngleBetweenObjects(engine::Quat a, engine::Quat b) {
    return engine::SignedAngle(a * engine::FORWARD, b * engine::FORWARD, engine::UP);
}

void Drovik_Input::Register(Drovik_CarController& root) {
    root.Fill(*this);
}

void Drovik_Input::OnCreate() {
    Drovik_Component::OnCreate();
    ObeyDriverCommands(*this, Drovik_InputManager::Instance());
}

void Drovik_Input::OnFrame() {
    ChooseRecord();
    ReadRecord();
    SteerAlongRoad();

    if (!overrideExternalInputs) {
        VehicleControlledInputs();
    }
}

void Drovik_Input::ChooseRecord() {
    const Drovik_CarController& car = CarController();
    const bool hasChangedHands =
        car.canControl != _oldCanControl || car.externalControl != _oldExternalControl;
    _oldCanControl = car.canControl;
    _oldExternalControl = car.externalControl;

    // A fresh record keeps the previous driver's last throttle or steering from staying applied
    // after a handover.
    if (hasChangedHands || _inputs == nullptr) {
        _inputs = std::make_shared<Drovik_Inputs>();
    }
    if (!_overridePlayerInputs && car.IsControllableByPlayer()) {
        _inputs = Drovik_InputManager::Instance().GetInputs();
    }
}

void Drovik_Input::ReadRecord() {
    throttleInput = Clamp01(_inputs->throttleInput);
    brakeInput = Clamp01(_inputs->brakeInput);
    handbrakeInput = Clamp01(_inputs->handbrakeInput);
    clutchInput = Clamp01(_inputs->clutchInput);
    nosInput = Clamp01(_inputs->nosInput);
    steerInput = Clamp(_inputs->steerInput, -1, 1);
    // Keeps the driver's own steering, before the road and the aids change steerInput.
    steerInputRaw = steerInput;
}

void Drovik_Input::SteerAlongRoad() {
    const Drovik_CarController& car = CarController();

    if (car.canControl && car.FrontAxle() != nullptr) {
        // A maximum of 40 with a curve value of 0.5 gives a lock of 20; half steering then asks
        // the road for 10.
        const float lock = car.FrontAxle()->maxSteerAngle * steeringCurve.Evaluate(car.speed);
        const auto* road = engine::FindInstance<IRoadHeading>();
        if (road != nullptr && lock > 0) {
            _angle = road->SteeringToRoad(Object().Rotation(), lock * steerInput, lock);
        }
    }

    // Only under external control does the record's steering pass unchanged; otherwise the road's
    // result takes its place, with the sign of the direction of travel.
    if (!car.externalControl) {
        steerInput = Clamp(_angle * static_cast<float>(car.direction), -1, 1);
    }
}

void Drovik_Input::VehicleControlledInputs() {
    const Drovik_CarController& car = CarController();
    const Drovik_Gearbox* gearbox = car.Gearbox();
    // Automatic_DNRP does not count, as its selector decides on reverse. Having no gearbox does
    // count, so the pedals can still swap.
    const bool isAutomatic =
        gearbox == nullptr || gearbox->transmissionType == TransmissionType::Automatic;

    if (autoReverse && isAutomatic && gearbox != nullptr) {
        // Has to come before the swap below, because it reads brakeInput as the driver's brake
        // pedal.
        ReverseAutomatically();
    }
    if (cutThrottleWhenShifting && car.shiftingNow) {
        throttleInput = 0;
    }
    if (inverseThrottleBrakeOnReverse && isAutomatic && car.reversingNow) {
        // Both come from the record, since the first assignment overwrites the throttle that the
        // second one needs.
        throttleInput = Clamp01(_inputs->brakeInput);
        brakeInput = Clamp01(_inputs->throttleInput);
    }

    if (counterSteering) {
        CounterSteer();
    }
    if (steeringLimiter) {
        // Returning here skips the speed curve below as well as the limiter.
        if (car.AbsoluteSpeed() < MIN_LIMITER_SPEED) {
            return;
        }
        LimitSteering();
    }
    steerInput *= steeringCurve.Evaluate(car.AbsoluteSpeed());
}

void Drovik_Input::ReverseAutomatically() {
    const Drovik_CarController& car = CarController();
    Drovik_Gearbox& gearbox = *car.Gearbox();
    const bool isReversing = gearbox.gearState == GearState::InReverseGear;

    // Braking at 0.75 or more at a standstill selects reverse. Rolling back at 10 km/h with the
    // brake released keeps it, and first gear returns only once the speed is back to -1 or above.
    if (car.speed <= STANDSTILL_SPEED && brakeInput >= REVERSING_BRAKE) {
        if (!isReversing) {
            gearbox.ShiftReverse();
        }
    } else if (car.speed >= -STANDSTILL_SPEED && isReversing) {
        gearbox.ShiftToGear(0);
    }
}

void Drovik_Input::CounterSteer() {
    if (const Drovik_Axle* front = CarController().FrontAxle()) {
        const float counter = Clamp(front->SidewaysSlipSum() / 2 * counterSteerFactor, -1, 1);
        // The correction uses only the steering still free: 0.6 with a counter of 0.5 becomes 0.8,
        // and full lock stays at 1.
        steerInput += counter * (1 - std::abs(steerInput));
    }
}

void Drovik_Input::LimitSteering() {
    const auto& wheels = CarController().AllWheelColliders();

    float slip = 0;
    for (const auto& wheel : wheels) {
        // This is the mean over all wheels; a missing one adds no slip but still counts in the
        // divisor.
        slip += wheel ? wheel->wheelSlipAmountSideways / static_cast<float>(wheels.size()) : 0;
    }

    // Past a slip of 1 no steering is left to the driver, and the wheels turn into the slide.
    const float limit = 1 - std::abs(slip);
    // A slip of 0.3 allows -0.7 to 0.7, while one of -1.4 forces the steering to -0.4.
    steerInput =
        limit > 0 ? Clamp(steerInput, -limit, limit) : engine::Sign(slip) * std::min(-limit, 1.0F);
}

} // namespace vehicle
