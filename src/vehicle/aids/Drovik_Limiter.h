#pragma once

#include <vector>

#include "vehicle/aids/Addon.h"

namespace vehicle {

/// Cuts the fuel above a speed that is set for each gear.
class Drovik_Limiter final : public Addon<Drovik_Limiter> {
public:
    /// Gives every gear of the vehicle a limit that it never reaches.
    void ResetLimits();
    void Reload() override { limitingNow = false; }

    /// In km/h, first gear first. A gear with no entry has no limit.
    std::vector<float> limitSpeedAtGear;
    bool limitingNow = false;

    /// Before the engine reads the cut, which its rev limiter rewrites in every physics step.
    [[nodiscard]] int ExecutionOrder() const override { return -1; }

private:
    void OnFrame() override;
};

} // namespace vehicle
