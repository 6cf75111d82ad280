/*
 * The stored torque is multiplied by the final drive each physics step, split by the wheels'
 * speeds and handed to the axle. Both this path and outside callers end in OverrideDifferential,
 * which keeps the two outputs, their sum and the axle in step. While overridden, or with no axle,
 * a physics step changes nothing.
 */
#include "vehicle/drivetrain/Drovik_Differential.h"

#include "engine/physics/WheelCollider.h"
#include "vehicle/Drovik_CarController.h"
#include "vehicle/wheels/Drovik_Axle.h"
#include "vehicle/wheels/Drovik_WheelCollider.h"

namespace vehicle {

namespace {

float Revolutions(const engine::Handle<Drovik_WheelCollider>& wheel) {
    // A missing or disabled wheel counts as standing still.
    return wheel && wheel->IsActiveAndEnabled() ? wheel->WheelCollider().Rpm() : 0;
}

} // namespace

void Drovik_Differential::ReceiveOutput(Drovik_Output output) {
    if (!overrideDifferential) {
        receivedTorqueAsNM = output.NM;
    }
}

void Drovik_Differential::OverrideDifferential(float targetOutputLeft, float targetOutputRight) {
    outputLeft = targetOutputLeft;
    outputRight = targetOutputRight;
    producedTorqueAsNM = outputLeft + outputRight;

    if (connectedAxle) {
        connectedAxle->isPower = true;
        connectedAxle->ReceiveOutput(outputLeft, outputRight);
    }
}

void Drovik_Differential::Reload() {
    receivedTorqueAsNM = 0;
    producedTorqueAsNM = 0;
    outputLeft = 0;
    outputRight = 0;
}

void Drovik_Differential::Register(Drovik_CarController& root) {
    root.Fill(*this);
}

void Drovik_Differential::OnPhysicsStep() {
    if (overrideDifferential || !connectedAxle) {
        return;
    }

    const auto [left, right] =
        Split(receivedTorqueAsNM * finalDriveRatio, Revolutions(connectedAxle->leftWheelCollider),
              Revolutions(connectedAxle->rightWheelCollider));
    OverrideDifferential(left, right);
}

std::pair<float, float> Drovik_Differential::Split(float torque, float leftRpm,
                                                   float rightRpm) const {
    const float left = std::abs(leftRpm);
    const float right = std::abs(rightRpm);
    // Positive when the left wheel is faster: 300 and 100 give 0.5. Two wheels at rest count as no
    // slip, which avoids dividing by zero.
    const float slip = left + right > 0 ? (left - right) / (left + right) : 0;

    // The share of the torque that moves from the left wheel to the right one.
    float moved = 0;
    switch (differentialType) {
        case DifferentialType::Open:
            moved = slip;
            break;
        case DifferentialType::Limited:
            // With the default ratio of 80, a slip of 0.5 moves 0.1, so the wheels get 0.4 and 0.6
            // of the torque.
            moved = slip * (1 - engine::Clamp01(limitedSlipRatio / 100));
            break;
        case DifferentialType::FullLocked:
            // Half is all that one side has, so the slower wheel gets the whole torque.
            moved = 0.5F * engine::Sign(slip);
            break;
        case DifferentialType::Direct:
            break;
    }
    return {torque * (0.5F - moved), torque * (0.5F + moved)};
}

} // namespace vehicle
