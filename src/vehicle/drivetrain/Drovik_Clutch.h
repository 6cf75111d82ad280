#pragma once

#include <boost/describe/class.hpp>

#include "vehicle/Drovik_Component.h"
#include "vehicle/drivetrain/Drovik_Output.h"

namespace vehicle {

struct ClutchSpec {
    bool automaticClutch = true;

    /// The automatic clutch stays pressed up to these revolutions.
    float engageRPM = 1000;

    /// Half the seconds that the automatic clutch takes to move.
    float clutchInertia = 0.125F;
    bool pressClutchWhileShiftingGears = true;
    bool pressClutchWhileHandbraking = true;
};
BOOST_DESCRIBE_STRUCT(ClutchSpec, (),
                      (automaticClutch, engageRPM, clutchInertia, pressClutchWhileShiftingGears,
                       pressClutchWhileHandbraking))

/// Passes on as much of the engine's torque as it is engaged.
class Drovik_Clutch final : public Drovik_Component, public ClutchSpec {
public:
    explicit Drovik_Clutch(const ClutchSpec& spec = {}) : ClutchSpec(spec) {}

    void ReceiveOutput(Drovik_Output output) { receivedTorqueAsNM = output.NM; }
    void OverrideInput(float targetInput) { clutchInput = targetInput; }
    void Reload() override;

    /// The pedal is set from outside, through OverrideInput.
    bool overrideClutch = false;
    bool forceToPressClutch = false;

    /// 0 is engaged, 1 pressed.
    float clutchInput = 1;

    float receivedTorqueAsNM = 0;
    float producedTorqueAsNM = 0;
    Drovik_Event_Output outputEvent;

private:
    void Register(Drovik_CarController& root) override;
    void OnPhysicsStep() override;

    [[nodiscard]] bool ShouldPress();
    [[nodiscard]] float MoveAutomaticPedal();

    float _velocity = 0;
};

} // namespace vehicle
