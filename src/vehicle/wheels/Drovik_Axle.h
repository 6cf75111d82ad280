#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "vehicle/Drovik_Component.h"

namespace vehicle {

class Drovik_WheelCollider;

struct AxleSpec {
    bool isPower = false;
    bool isSteer = false;
    bool isBrake = false;
    bool isHandbrake = false;

    float powerMultiplier = 1;
    float steerMultiplier = 1;
    float brakeMultiplier = 1;
    float handbrakeMultiplier = 1;

    /// N·m, for both wheels together.
    float maxBrakeTorque = 1000;
    float maxSteerAngle = 40;

    /// 1 turns the wheels by 150 degrees a second.
    float steerSpeed = 1;

    /// Newtons for a difference of one full suspension travel between the wheels.
    float antirollForce = 500;
};
BOOST_DESCRIBE_STRUCT(AxleSpec, (),
                      (isPower, isSteer, isBrake, isHandbrake, powerMultiplier, steerMultiplier,
                       brakeMultiplier, handbrakeMultiplier, maxBrakeTorque, maxSteerAngle,
                       steerSpeed, antirollForce))

/// A pair of wheels, to which it hands drive, steering and braking according to its roles.
class Drovik_Axle final : public Drovik_Component, public AxleSpec {
public:
    explicit Drovik_Axle(const AxleSpec& spec = {}) : AxleSpec(spec) {}

    /// The differential's torque for each wheel, in N·m.
    void ReceiveOutput(float left, float right);
    void Reload() override;

    /// Those of the two that exist, the left one first.
    [[nodiscard]] std::vector<Drovik_WheelCollider*> Wheels() const;

    /// Both wheels' smoothed slips added together.
    [[nodiscard]] float SidewaysSlipSum() const;
    [[nodiscard]] float ForwardSlipSum() const;

    engine::Handle<Drovik_WheelCollider> leftWheelCollider;
    engine::Handle<Drovik_WheelCollider> rightWheelCollider;

    // The root's player inputs, copied every frame.
    float throttleInput = 0;
    float brakeInput = 0;
    float steerInput = 0;
    float handbrakeInput = 0;

    float steerAngle = 0;

    /// Either wheel is on the ground.
    bool isGrounded = false;

    /// The share of the sideways grip that the traction helper leaves.
    float tractionHelpedSidewaysStiffness = 1;

    float producedMotorTorqueNM_Left = 0;
    float producedMotorTorqueNM_Right = 0;
    float producedBrakeTorqueNM = 0;
    float producedHandbrakeTorqueNM = 0;

private:
    void Register(Drovik_CarController& root) override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    void ProduceBrakeTorques();
    void AntiRoll();
    void Output(Drovik_WheelCollider& wheel, float motorTorque);
};

} // namespace vehicle
