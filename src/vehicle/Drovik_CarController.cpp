/*
 * Each frame, copies the driver's inputs in, collects what the parts report and derives speeds
 * from the two. OnCreate introduces the parts to the root and listens for collisions; OnEnable
 * announces the vehicle, asks for the behaviour preset and clears the published state. Fields
 * ending in _P hold what the player asks for, those ending in _V what the parts make of it. They
 * meet in the VehicleState base, so a reader of the vehicle needn't visit its parts.
 */
#include "vehicle/Drovik_CarController.h"

#include <algorithm>

#include "engine/async/Wait.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "vehicle/aids/Drovik_Nos.h"
#include "vehicle/aids/Drovik_OtherAddons.h"
#include "vehicle/drivetrain/Drovik_Clutch.h"
#include "vehicle/drivetrain/Drovik_Differential.h"
#include "vehicle/drivetrain/Drovik_Engine.h"
#include "vehicle/drivetrain/Drovik_Gearbox.h"
#include "vehicle/input/Drovik_Input.h"
#include "vehicle/services/Drovik_Events.h"
#include "vehicle/services/Drovik_Settings.h"
#include "vehicle/visuals/Drovik_Lights.h"
#include "vehicle/wheels/Drovik_Axle.h"
#include "vehicle/wheels/Drovik_WheelCollider.h"

namespace vehicle {

namespace {

/// The speed in km/h of a wheel of radius 1 m that turns once a minute.
constexpr float KMH_PER_METRE_RPM = 2 * engine::PI * 60 / 1000;

// The member pointer picks the input to average: brake inputs of 1 and 0.5 on two axles give 0.75.
// Without axles the answer is 0, not a division by zero.
float MeanInput(const std::vector<Drovik_Axle*>& axles, float Drovik_Axle::*input) {
    float sum = 0;
    for (const Drovik_Axle* axle : axles) {
        sum += axle->*input;
    }
    return axles.empty() ? 0 : sum / static_cast<float>(axles.size());
}

struct MeanWheel {
    float rpm = 0;
    float radius = 0;
};

// Takes rpm without its sign, so a wheel that turns backwards adds to the mean instead of
// cancelling another. Without axles the loops don't run, nothing is divided by the zero count, and
// both means stay 0.
MeanWheel MeanWheelOf(const std::vector<Drovik_Axle*>& axles) {
    MeanWheel mean;
    const auto count = static_cast<float>(2 * axles.size());
    for (const Drovik_Axle* axle : axles) {
        for (const Drovik_WheelCollider* wheel : axle->Wheels()) {
            if (wheel->IsRolling()) {
                mean.rpm += std::abs(wheel->WheelCollider().Rpm()) / count;
                mean.radius += wheel->WheelCollider().radius / count;
            }
        }
    }
    return mean;
}

} // namespace

// Does nothing on a vehicle that has no engine.
void Drovik_CarController::SetEngine(bool state) {
    if (Drovik_Engine* motor = Engine()) {
        motor->engineRunning = state;
    }
}

// all_of holds for an empty range, so a vehicle without axles counts as grounded.
bool Drovik_CarController::IsGrounded() const {
    return std::ranges::all_of(AllAxles(), &Drovik_Axle::isGrounded);
}

// Only the VehicleState base is assigned: the parts, the event subscriptions and settings such as
// canControl keep their values.
void Drovik_CarController::ResetVehicle() {
    // The engine's limits outlast a reset, since gauges divide by them.
    static_cast<VehicleState&>(*this) = {.minEngineRPM = minEngineRPM,
                                         .maxEngineRPM = maxEngineRPM};
}

void Drovik_CarController::OnCreate() {
    GetAllComponents(*this);

    // Both events lead to the same announcement, so a listener hears of a lasting contact again
    // and again, not just once.
    Rigid().OnCollisionEnter.Subscribe(this, &Drovik_CarController::AnnounceCollision);
    Rigid().OnCollisionStay.Subscribe(this, &Drovik_CarController::AnnounceCollision);
}

void Drovik_CarController::OnEnable() {
    Drovik_Events& events = Drovik_Events::Instance();
    events.OnDrovikSpawned.Invoke(*this);
    events.OnBehaviorChanged.Subscribe(this, &Drovik_CarController::CheckBehavior);

    // The preset waits for a physics step, so it is applied after the reset below.
    CheckBehavior();
    ResetVehicle();
}

// The order matters: DeriveSpeeds comes last because it needs the clutch and gear inputs from
// VehicleInputs and the ratios and engine speed from Drivetrain.
void Drovik_CarController::OnFrame() {
    PlayerInputs();
    VehicleInputs();
    MirrorLights();
    Drivetrain();
    DeriveSpeeds();
}

void Drovik_CarController::OnDisable() {
    Drovik_Events& events = Drovik_Events::Instance();
    events.OnDrovikDestroyed.Invoke(*this);
    events.OnBehaviorChanged.Unsubscribe(this);
}

void Drovik_CarController::CheckBehavior() {
    if (!ineffectiveBehavior && Drovik_Settings::Instance().SelectedBehaviorType() != nullptr) {
        CheckBehaviorDelayed();
    }
}

engine::Task<> Drovik_CarController::CheckBehaviorDelayed() {
    // Whoever spawns the vehicle sets it up first; the preset is laid over that.
    co_await engine::NextPhysicsStep();

    // The selection is read again, since it may have changed or been cleared during the wait.
    if (const BehaviorType* preset = Drovik_Settings::Instance().SelectedBehaviorType()) {
        preset->ApplyTo(*this);
    }
}

void Drovik_CarController::AnnounceCollision(const engine::Collision& collision) {
    Drovik_Events::Instance().OnDrovikCollision.Invoke(*this, collision);
}

// Without an input part, the _P values stay as they were.
void Drovik_CarController::PlayerInputs() {
    const Drovik_Input* input = Inputs();
    if (input == nullptr) {
        return;
    }

    if (canControl) {
        throttleInput_P = input->throttleInput;
        brakeInput_P = input->brakeInput;
        steerInput_P = input->steerInput;
        handbrakeInput_P = input->handbrakeInput;
        clutchInput_P = input->clutchInput;
        nosInput_P = input->nosInput;
        return;
    }

    // Once control is taken away, steerInput_P isn't written, so it keeps its last value while
    // these drop to 0.
    throttleInput_P = 0;
    brakeInput_P = 0;
    clutchInput_P = 0;
    nosInput_P = 0;
    if (!input->applyHandBrakeOnDisable) {
        handbrakeInput_P = 0;
    }
}

// Reads what the parts last left behind, since the root runs ahead of them. A missing part counts
// as 0 here, and each mean covers just the axles that have the role in question.
void Drovik_CarController::VehicleInputs() {
    fuelInput_V = Engine() != nullptr ? Engine()->fuelInput : 0;
    throttleInput_V = MeanInput(PoweredAxles(), &Drovik_Axle::throttleInput);
    brakeInput_V = MeanInput(BrakedAxles(), &Drovik_Axle::brakeInput);
    steerInput_V = MeanInput(SteeredAxles(), &Drovik_Axle::steerInput);
    handbrakeInput_V = MeanInput(HandbrakedAxles(), &Drovik_Axle::handbrakeInput);
    clutchInput_V = Clutch() != nullptr ? Clutch()->clutchInput : 0;
    gearInput_V = Gearbox() != nullptr ? Gearbox()->gearInput : 0;
    steerAngle = FrontAxle() != nullptr ? FrontAxle()->steerAngle : 0;

    const Drovik_Nos* nos = OtherAddonsManager() != nullptr ? OtherAddonsManager()->Nos() : nullptr;
    nosInput_V = nos != nullptr && nos->nosInUse ? 1 : 0;
}

void Drovik_CarController::MirrorLights() {
    if (const Drovik_Lights* lights = Lights()) {
        lowBeamLights = lights->lowBeamHeadlights;
        highBeamLights = lights->highBeamHeadlights;
        indicatorsLeftLights = lights->indicatorsLeft;
        indicatorsRightLights = lights->indicatorsRight;
        indicatorsAllLights = lights->indicatorsAll;
    }
}

// A block is skipped when its part is missing, which leaves the earlier values standing, whereas
// VehicleInputs writes 0.
void Drovik_CarController::Drivetrain() {
    if (const Drovik_Engine* motor = Engine()) {
        engineStarting = motor->engineStarting;
        engineRunning = motor->engineRunning;
        engineRPM = motor->engineRPM;
        minEngineRPM = motor->minEngineRPM;
        maxEngineRPM = motor->maxEngineRPM;
        producedEngineTorque = motor->producedTorqueAsNM;
    }

    if (const Drovik_Gearbox* gearbox = Gearbox()) {
        currentGear = gearbox->currentGear;
        currentGearRatio = gearbox->CurrentRatio();
        // back() needs a gearbox with at least one ratio.
        lastGearRatio = gearbox->gearRatios.back();
        shiftingNow = gearbox->shiftingNow;
        reversingNow = gearbox->gearState == GearState::InReverseGear;
        NGearNow = gearbox->gearState == GearState::Neutral;
        // Neutral counts as forward: the direction is -1 in reverse gear alone.
        direction = reversingNow ? -1 : 1;
        producedGearboxTorque = gearbox->producedTorqueAsNM;
    }

    if (const Drovik_Differential* differential = Differential()) {
        differentialRatio = differential->finalDriveRatio;
        producedDifferentialTorque = differential->producedTorqueAsNM;
    }
}

void Drovik_CarController::DeriveSpeeds() {
    // Velocity along the vehicle's own z axis makes the speed negative in reverse and leaves
    // sideways sliding out of it.
    speed = Object().InverseTransformDirection(Rigid().Velocity()).z * engine::MPS_TO_KMH;

    const MeanWheel wheel = MeanWheelOf(PoweredAxles());
    // For a mean radius of 0.35 m this is about 0.132, so 1000 rpm at the wheels is about 132
    // km/h.
    const float kmhPerRpm = wheel.radius * KMH_PER_METRE_RPM;
    const float drivelineRatio = currentGearRatio * differentialRatio;

    wheelRPM2Speed = wheel.rpm * kmhPerRpm;
    // 400 rpm at the wheels, a driveline ratio of 8, a clutch input of 0.25 and a gear input of 1
    // give 2400 rpm. A clutch input of 1 or a gear input of 0 cuts the wheels off from the engine
    // and gives 0.
    tractionWheelRPM2EngineRPM = wheel.rpm * drivelineRatio * (1 - clutchInput_V) * gearInput_V;
    // The way back from engine to wheels: 3000 rpm over a driveline ratio of 8 is 375 rpm at the
    // wheels, or about 49 km/h at 0.132 km/h per rpm.
    targetWheelSpeedForCurrentGear = kmhPerRpm * engineRPM / drivelineRatio;
    // Uses the last gear's ratio and the engine's upper limit, so a shift doesn't change it.
    maximumSpeed = kmhPerRpm * maxEngineRPM / lastGearRatio / differentialRatio;
}

} // namespace vehicle
