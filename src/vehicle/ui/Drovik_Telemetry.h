#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace vehicle {

class Drovik_CarController;

/// Writes the state of the player's vehicle into labels, any of which may be missing.
class Drovik_Telemetry final : public engine::Component {
public:
    using Label = engine::Handle<engine::Text>;

    struct WheelInfo {
        Label wheelName;
        Label RPM_Wheel;
        Label Torque_Wheel;
        Label Brake_Wheel;
        Label Force_Wheel;
        Label Angle_Wheel;
        Label Sideways_Wheel;
        Label Forward_Wheel;
        Label GroundHit_Wheel;
    };

    /// For the first four wheels.
    std::vector<WheelInfo> wheelInfos;

    Label ABS;
    Label ESP;
    Label TCS;

    Label wheelSpeed;
    Label physicalSpeed;
    Label engineRPM;
    Label gear;
    Label finalTorque;
    Label controllable;

    // The inputs as the player gives them, and as the vehicle applies them.
    Label throttle_P;
    Label steer_P;
    Label brake_P;
    Label handbrake_P;
    Label clutch_P;
    Label throttle_V;
    Label steer_V;
    Label brake_V;
    Label handbrake_V;
    Label clutch_V;

private:
    void OnFrame() override;

    void ShowAids(const Drovik_CarController& car) const;
    void ShowDrivetrain(const Drovik_CarController& car) const;
    void ShowInputs(const Drovik_CarController& car) const;
};

/// "N", "R", or the forward gear counted from 1.
[[nodiscard]] std::string GearName(const Drovik_CarController& car);

} // namespace vehicle
