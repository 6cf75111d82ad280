#pragma once

#include "vehicle/Drovik_Component.h"

namespace vehicle {

/// The switches of a vehicle's lamps. They stay as they are set, but for the brake and reverse
/// lights, which follow the vehicle.
class Drovik_Lights final : public Drovik_Component {
public:
    void Reload() override { indicatorTimer = 0; }

    bool lowBeamHeadlights = false;
    bool highBeamHeadlights = false;
    bool brakeLights = false;
    bool reverseLights = false;
    bool indicatorsLeft = false;
    bool indicatorsRight = false;
    bool indicatorsAll = false;

    /// Runs from 0 to 1 once a second while an indicator is on, so that all blink in step.
    float indicatorTimer = 0;

private:
    void Register(Drovik_CarController& root) override;
    void OnFrame() override;
};

} // namespace vehicle
