/*
 * Turns levels into figures on the car's parts. SetLevel clamps and stores the level, finds the
 * car above if it has none yet, and calls the subclass's Apply. Most of these use Scaled, which
 * reckons from the remembered original and not from the current figure, so repeated calls don't
 * add up. The speed and nitrous upgrades disable themselves through GiveUp when their part is
 * missing.
 */
#include "vehicle/customization/PerformanceUpgrades.h"

#include "engine/log/Log.h"
#include "vehicle/aids/Drovik_Nos.h"
#include "vehicle/aids/Drovik_Stability.h"
#include "vehicle/drivetrain/Drovik_Differential.h"
#include "vehicle/drivetrain/Drovik_Engine.h"
#include "vehicle/wheels/Drovik_Axle.h"

namespace vehicle {

namespace {

/// The final drive that an efficiency of 2 comes to, as a share of the car's own.
constexpr float LONGEST_FINAL_DRIVE = 0.6F;

} // namespace

void PerformanceUpgrade::Initialize(Drovik_CarController& connectedCarController) {
    _carController = connectedCarController;
}

void PerformanceUpgrade::SetLevel(int level) {
    _level = std::clamp(level, 0, MaxLevel());

    if (!_carController) {
        _carController = Object().GetInParent<Drovik_CarController>();
    }
    // A disabled upgrade still stores its level; it just leaves the car alone.
    if (IsEnabled()) {
        Apply(*_carController);
    }
}

float PerformanceUpgrade::Progress() const {
    // Level 3 of 5 gives 0.6. An override of MaxLevel must not return 0.
    return static_cast<float>(_level) / static_cast<float>(MaxLevel());
}

float PerformanceUpgrade::Scaled(float& original, float current, float topFactor) const {
    // Zero marks an original that hasn't been taken yet. With 400 as the original, a factor of 1.2
    // and level 3 of 5, the result lies 0.6 of the way from 400 to 480, at 448. Level 0 gives the
    // original back.
    if (original == 0) {
        original = current;
    }
    return engine::Lerp(original, original * topFactor, Progress());
}

void PerformanceUpgrade::GiveUp(std::string_view message) {
    engine::Log(engine::LogLevel::Error, message);
    SetEnabled(false);
}

void Drovik_VehicleUpgrade_Engine::Apply(Drovik_CarController& car) {
    if (Drovik_Engine* motor = car.Engine()) {
        motor->maximumTorqueAsNM = Scaled(defEngine, motor->maximumTorqueAsNM, efficiency);
    }
}

void Drovik_VehicleUpgrade_Handling::Apply(Drovik_CarController& car) {
    if (Drovik_Stability* aids = car.Stability()) {
        aids->tractionHelperStrength =
            Scaled(defHandling, aids->tractionHelperStrength, efficiency);
        aids->steerHelperStrength = Scaled(defSteering, aids->steerHelperStrength, efficiency);
    }
}

void Drovik_VehicleUpgrade_Brake::Apply(Drovik_CarController& car) {
    if (const Drovik_Axle* front = car.FrontAxle()) {
        // The front axle's torque is the base for all axles. It is worked out before the loop,
        // which overwrites the front axle as well.
        const float torque = Scaled(defBrake, front->maxBrakeTorque, efficiency);
        for (Drovik_Axle* axle : car.AllAxles()) {
            axle->maxBrakeTorque = torque;
        }
    }
}

void Drovik_VehicleUpgrade_Speed::Apply(Drovik_CarController& car) {
    Drovik_Differential* differential = car.Differential();
    if (differential == nullptr) {
        GiveUp(
            "Differential couldn't found in the vehicle. Drovik_VehicleUpgrade_Speed needs it "
            "to upgrade the speed level");
        return;
    }

    // A higher efficiency has to lower the ratio. The default of 1.2 gives a factor of 0.92, so a
    // final drive of 4 comes down to 3.68 at the highest level.
    const float topFactor = engine::Lerp(1.0F, LONGEST_FINAL_DRIVE, efficiency - 1);
    differential->finalDriveRatio = Scaled(defRatio, differential->finalDriveRatio, topFactor);
}

void Drovik_VehicleUpgrade_NOS::Apply(Drovik_CarController& car) {
    const Drovik_OtherAddons* addons = car.OtherAddonsManager();
    if (addons == nullptr) {
        GiveUp(
            "OtherAddonsManager couldn't found in the vehicle. Drovik_VehicleUpgrade_NOS needs "
            "it to upgrade the NOS level");
    } else if (addons->Nos() == nullptr) {
        GiveUp(
            "NOS couldn't found in the vehicle. Drovik_VehicleUpgrade_NOS needs it to upgrade "
            "the NOS level");
    } else {
        // There is a single level here, so 1 switches the nitrous on and 0 switches it off again.
        addons->Nos()->SetEnabled(Level() == MaxLevel());
    }
}

} // namespace vehicle
