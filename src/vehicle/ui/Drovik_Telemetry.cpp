/*
 * Every frame the player's vehicle is read afresh and its state is written out as "title: value"
 * lines, first the wheels, then the aids, the drivetrain and the inputs. All text passes through
 * Write, which skips a label that is not set, so a panel may carry only some of the rows. Without
 * a vehicle the frame ends early and the labels keep their last text.
 */
#include "vehicle/ui/Drovik_Telemetry.h"

#include "engine/physics/Collider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Text.h"
#include "vehicle/Drovik_CarController.h"
#include "vehicle/aids/Drovik_Stability.h"
#include "vehicle/ui/KitButton.h"
#include "vehicle/wheels/Drovik_WheelCollider.h"

namespace vehicle {

using Label = Drovik_Telemetry::Label;

namespace {

// An upper bound even when vehicle and panel both have more: with six wheels and six rows, OnFrame
// still stops after the fourth.
constexpr std::size_t MAX_WHEELS = 4;

void Write(const Label& label, const std::string& title, const std::string& value) {
    if (label) {
        label->text = title + ": " + value;
    }
}

void WriteWhole(const Label& label, const std::string& title, float value) {
    Write(label, title, engine::FormatFixed(value));
}

void WriteFine(const Label& label, const std::string& title, float value) {
    Write(label, title, engine::FormatFixed(value, 2));
}

void ShowWheel(const Drovik_Telemetry::WheelInfo& row, const Drovik_WheelCollider& wheel) {
    const engine::WheelCollider& collider = wheel.WheelCollider();
    Write(row.wheelName, "Name", collider.Name());
    WriteWhole(row.RPM_Wheel, "RPM", collider.Rpm());
    WriteWhole(row.Torque_Wheel, "Torque", collider.motorTorque);
    WriteWhole(row.Brake_Wheel, "Brake", collider.brakeTorque);
    WriteWhole(row.Force_Wheel, "Force", wheel.bumpForce);
    WriteWhole(row.Angle_Wheel, "Angle", collider.steerAngle);
    WriteFine(row.Sideways_Wheel, "Slip_Sd", wheel.wheelSlipAmountSideways);
    WriteFine(row.Forward_Wheel, "Slip_Fwd", wheel.wheelSlipAmountForward);

    // Both the hit and its collider can be missing. The row is written all the same, with nothing
    // after the title, so that it does not keep the name of the ground last touched.
    const auto& hit = collider.GroundHit();
    Write(row.GroundHit_Wheel, "Hit", hit && hit->collider ? hit->collider->Name() : "");
}

} // namespace

// Direction is tested before neutral, so a car whose direction is not 1 reads "R" even while
// NGearNow is set. currentGear counts from 0, so a value of 2 reads "3".
std::string GearName(const Drovik_CarController& car) {
    if (car.direction != 1) {
        return "R";
    }
    return car.NGearNow ? "N" : std::to_string(car.currentGear + 1);
}

void Drovik_Telemetry::OnFrame() {
    const Drovik_CarController* car = PlayerVehicle();
    if (car == nullptr) {
        return;
    }

    const auto& wheels = car->AllWheelColliders();
    // The smallest of the three bounds ends the loop, which keeps both lists within their size:
    // six wheels and two rows give min(6, 2, 4) = 2.
    for (std::size_t i = 0; i < std::min({wheels.size(), wheelInfos.size(), MAX_WHEELS}); ++i) {
        // Row and wheel share an index. An empty wheel slot leaves its own row as it was and does
        // not move the later wheels up.
        if (wheels[i]) {
            ShowWheel(wheelInfos[i], *wheels[i]);
        }
    }

    ShowAids(*car);
    ShowDrivetrain(*car);
    ShowInputs(*car);
}

void Drovik_Telemetry::ShowAids(const Drovik_CarController& car) const {
    // Takes a pointer to one of the flags in Drovik_Stability, so that a single null test serves
    // ABS, ESP and TCS. On a vehicle without that part all three read "Not Equipped".
    const auto state = [aids = car.Stability()](bool Drovik_Stability::*isEngaged) {
        if (aids == nullptr) {
            return "Not Equipped";
        }
        return aids->*isEngaged ? "Engaged" : "Not Engaged";
    };

    Write(ABS, "ABS", state(&Drovik_Stability::ABSEngaged));
    Write(ESP, "ESP", state(&Drovik_Stability::ESPEngaged));
    Write(TCS, "TCS", state(&Drovik_Stability::TCSEngaged));
}

void Drovik_Telemetry::ShowDrivetrain(const Drovik_CarController& car) const {
    WriteWhole(wheelSpeed, "Wheel Speed Average", car.wheelRPM2Speed);
    WriteWhole(physicalSpeed, "Physical Speed", car.speed);
    WriteWhole(engineRPM, "Engine RPM", car.engineRPM);
    WriteWhole(finalTorque, "Final Torque", car.producedDifferentialTorque);
    Write(gear, "Gear", GearName(car));
    Write(controllable, "Controllable", car.IsControllableByPlayer() ? "True" : "False");
}

void Drovik_Telemetry::ShowInputs(const Drovik_CarController& car) const {
    WriteFine(throttle_P, "Player Throttle", car.throttleInput_P);
    WriteFine(steer_P, "Player Steer", car.steerInput_P);
    WriteFine(brake_P, "Player Brake", car.brakeInput_P);
    WriteFine(handbrake_P, "Player Handbrake", car.handbrakeInput_P);
    WriteFine(clutch_P, "Player Clutch", car.clutchInput_P);

    WriteFine(throttle_V, "Vehicle Throttle", car.throttleInput_V);
    WriteFine(steer_V, "Vehicle Steer", car.steerInput_V);
    WriteFine(brake_V, "Vehicle Brake", car.brakeInput_V);
    WriteFine(handbrake_V, "Vehicle Handbrake", car.handbrakeInput_V);
    WriteFine(clutch_V, "Vehicle Clutch", car.clutchInput_V);
}

} // namespace vehicle
