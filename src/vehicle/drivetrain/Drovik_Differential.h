#pragma once

#include <utility>

#include <boost/describe/class.hpp>

#include "vehicle/Drovik_Component.h"
#include "vehicle/drivetrain/DrivetrainModes.h"
#include "vehicle/drivetrain/Drovik_Output.h"

namespace vehicle {

class Drovik_Axle;

struct DifferentialSpec {
    DifferentialType differentialType = DifferentialType::Limited;

    /// The percentage of an open differential's uneven split that a limited one suppresses.
    float limitedSlipRatio = 80;
    float finalDriveRatio = 3.73F;
};
BOOST_DESCRIBE_STRUCT(DifferentialSpec, (), (differentialType, limitedSlipRatio, finalDriveRatio))

/// The last stage of the drivetrain: applies the final drive and splits the torque between the two
/// wheels of one axle.
class Drovik_Differential final : public Drovik_Component, public DifferentialSpec {
public:
    explicit Drovik_Differential(const DifferentialSpec& spec = {}) : DifferentialSpec(spec) {}

    void ReceiveOutput(Drovik_Output output);

    /// Hands these torques to the axle.
    void OverrideDifferential(float targetOutputLeft, float targetOutputRight);

    /// The left and the right wheel's shares of `torque` while they turn at these revolutions a
    /// minute, forwards or backwards: the faster wheel gives up what the type lets go of.
    [[nodiscard]] std::pair<float, float> Split(float torque, float leftRpm, float rightRpm) const;

    void Reload() override;

    engine::Handle<Drovik_Axle> connectedAxle;

    /// The outputs are set from outside, through OverrideDifferential.
    bool overrideDifferential = false;

    float receivedTorqueAsNM = 0;
    float producedTorqueAsNM = 0;
    float outputLeft = 0;
    float outputRight = 0;

private:
    void Register(Drovik_CarController& root) override;
    void OnPhysicsStep() override;
};

} // namespace vehicle
