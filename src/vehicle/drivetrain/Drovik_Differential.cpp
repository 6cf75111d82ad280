#include "vehicle/drivetrain/Drovik_Differential.h"

#include "engine/physics/WheelCollider.h"
#include "vehicle/Drovik_CarController.h"
#include "vehicle/wheels/Drovik_Axle.h"
#include "vehicle/wheels/Drovik_WheelCollider.h"

namespace vehicle {

namespace {

float Revolutions(const engine::Handle<Drovik_WheelCollider>& wheel) {
    return wheel && wheel->IsActiveAndEnabled() ? std::abs(wheel->WheelCollider().Rpm()) : 0;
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

    const float torque = receivedTorqueAsNM * finalDriveRatio;
    const float moved = ShareMovedRight();
    OverrideDifferential(torque * (0.5F - moved), torque * (0.5F + moved));
}

float Drovik_Differential::ShareMovedRight() const {
    const float left = Revolutions(connectedAxle->leftWheelCollider);
    const float right = Revolutions(connectedAxle->rightWheelCollider);
    const float slip = left + right > 0 ? (left - right) / (left + right) : 0;

    switch (differentialType) {
        case DifferentialType::Open:
            return slip;
        case DifferentialType::Limited:
            return slip * (1 - engine::Clamp01(limitedSlipRatio / 100));
        case DifferentialType::FullLocked:
            return 0.5F * engine::Sign(slip);
        case DifferentialType::Direct:
            break;
    }
    return 0;
}

} // namespace vehicle
