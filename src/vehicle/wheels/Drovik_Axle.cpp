/*
 * Turns the driver's inputs and the differential's torque into what each wheel of a pair receives.
 * Inputs are copied once a frame, while the physics step uses the latest copy to turn the
 * steering, work out brake torques, resist body roll and then feed the wheels. Motor torque
 * arrives separately through ReceiveOutput() and is kept until it is replaced or reloaded. The
 * axle's role flags decide which of these reach its wheels.
 */
#include "vehicle/wheels/Drovik_Axle.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Time.h"
#include "vehicle/Drovik_CarController.h"
#include "vehicle/drivetrain/Drovik_Gearbox.h"
#include "vehicle/wheels/Drovik_Axles.h"
#include "vehicle/wheels/Drovik_WheelCollider.h"

namespace vehicle {

namespace {

constexpr float STEER_DEGREES_PER_SECOND = 150;
constexpr float MIN_HANDBRAKE_INPUT = 0.2F;

bool IsOnGround(const Drovik_WheelCollider* wheel) {
    return wheel != nullptr && wheel->IsRolling() && wheel->WheelCollider().IsGrounded();
}

/// 0 with the suspension fully compressed, 1 with it fully extended.
float Travel(const Drovik_WheelCollider& wheel) {
    // Only for a wheel on the ground, as the hit is used unchecked. With a radius of 0.3 and a
    // suspension distance of 0.2, ground 0.4 below the wheel's origin gives (0.4 - 0.3) / 0.2, or
    // 0.5.
    const engine::WheelCollider& collider = wheel.WheelCollider();
    const float drop = -wheel.Object().InverseTransformPoint(collider.GroundHit()->point).y;
    return (drop - collider.radius) / collider.suspensionDistance;
}

float SumOver(const Drovik_Axle& axle, float Drovik_WheelCollider::*slip) {
    // A missing wheel adds 0, so the sum is then the other wheel's slip alone.
    const auto slipOf = [slip](const auto& wheel) { return wheel ? (*wheel).*slip : 0; };
    return slipOf(axle.leftWheelCollider) + slipOf(axle.rightWheelCollider);
}

} // namespace

void Drovik_Axle::ReceiveOutput(float left, float right) {
    producedMotorTorqueNM_Left = left;
    producedMotorTorqueNM_Right = right;
}

void Drovik_Axle::Reload() {
    throttleInput = 0;
    brakeInput = 0;
    steerInput = 0;
    handbrakeInput = 0;
    steerAngle = 0;
    tractionHelpedSidewaysStiffness = 1;
    producedBrakeTorqueNM = 0;
    producedHandbrakeTorqueNM = 0;
    ReceiveOutput(0, 0);
}

std::vector<Drovik_WheelCollider*> Drovik_Axle::Wheels() const {
    std::vector wheels{leftWheelCollider.Get(), rightWheelCollider.Get()};
    std::erase(wheels, nullptr);
    return wheels;
}

float Drovik_Axle::SidewaysSlipSum() const {
    return SumOver(*this, &Drovik_WheelCollider::wheelSlipAmountSideways);
}

float Drovik_Axle::ForwardSlipSum() const {
    return SumOver(*this, &Drovik_WheelCollider::wheelSlipAmountForward);
}

void Drovik_Axle::Register(Drovik_CarController& root) {
    if (Drovik_Axles* manager = root.AxleManager()) {
        manager->Add(*this);
    } else {
        // With no manager to list it, the axle is switched off.
        SetEnabled(false);
    }
}

void Drovik_Axle::OnFrame() {
    const Drovik_CarController& car = CarController();
    throttleInput = car.throttleInput_P;
    steerInput = car.steerInput_P;
    brakeInput = car.brakeInput_P;
    handbrakeInput = car.handbrakeInput_P;

    if (leftWheelCollider && rightWheelCollider) {
        isGrounded = IsOnGround(leftWheelCollider.Get()) || IsOnGround(rightWheelCollider.Get());
    }
}

void Drovik_Axle::OnPhysicsStep() {
    // At a steerSpeed of 1, a step of 0.02 seconds allows 3 degrees, so going from straight ahead
    // to a full 40 takes 14 steps.
    const float maxTurn = steerSpeed * STEER_DEGREES_PER_SECOND * engine::Time::PhysicsStep();
    steerAngle = engine::MoveTowards(steerAngle, steerInput * maxSteerAngle, maxTurn);

    // Comes before the outputs below, which hand on the torques computed here.
    ProduceBrakeTorques();
    AntiRoll();

    if (leftWheelCollider) {
        Output(*leftWheelCollider, producedMotorTorqueNM_Left);
    }
    if (rightWheelCollider) {
        Output(*rightWheelCollider, producedMotorTorqueNM_Right);
    }
}

void Drovik_Axle::ProduceBrakeTorques() {
    const Drovik_Gearbox* gearbox = CarController().Gearbox();
    const bool isParked = gearbox != nullptr &&
                          gearbox->transmissionType == TransmissionType::Automatic_DNRP &&
                          gearbox->automaticGearSelector == SemiAutomaticDNRPGear::P;

    // In P the full maxBrakeTorque is used, and neither the pedal nor the multiplier matters.
    producedBrakeTorqueNM = maxBrakeTorque * (isParked ? 1 : brakeInput * brakeMultiplier);
    producedHandbrakeTorqueNM =
        maxBrakeTorque * (isParked ? 1 : handbrakeInput * handbrakeMultiplier);
}

void Drovik_Axle::AntiRoll() {
    // Travel() needs a ground contact, and a difference between the wheels means nothing with one
    // of them in the air.
    if (!IsOnGround(leftWheelCollider.Get()) || !IsOnGround(rightWheelCollider.Get())) {
        return;
    }

    // With the left at 0.75 and the right at 0.25, this is 0.5 * 500 = 250 N. The body is pulled
    // down at the extended left wheel and pushed up at the compressed right one, which levels it.
    // The two forces are equal, so on parallel wheels they add roll torque but no net lift.
    const float force = (Travel(*leftWheelCollider) - Travel(*rightWheelCollider)) * antirollForce;
    const engine::SceneObject& left = leftWheelCollider->Object();
    const engine::SceneObject& right = rightWheelCollider->Object();

    engine::Rigidbody& body = CarController().Rigid();
    body.AddForceAtPosition(left.Up() * -force, left.Position());
    body.AddForceAtPosition(right.Up() * force, right.Position());
}

void Drovik_Axle::Output(Drovik_WheelCollider& wheel, float motorTorque) {
    // Set again in every step, so that a wheel assigned later also learns its axle.
    wheel.connectedAxle = this;

    if (isPower) {
        // Motor torque is already per wheel and is not halved. Its multiplier is applied here,
        // whereas those of the brakes are already in the produced torques.
        wheel.AddMotorTorque(motorTorque * powerMultiplier);
    }
    if (isSteer) {
        wheel.ApplySteering(steerAngle * steerMultiplier);
    }
    if (isBrake) {
        // The torque is for the pair: 1000 at half pedal makes 500, so 250 for each wheel.
        wheel.AddBrakeTorque(producedBrakeTorqueNM / 2);
    }
    if (isHandbrake && handbrakeInput >= MIN_HANDBRAKE_INPUT) {
        wheel.AddHandbrakeTorque(producedHandbrakeTorqueNM / 2);
    }
}

} // namespace vehicle
