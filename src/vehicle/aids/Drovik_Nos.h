#pragma once

#include "vehicle/aids/Addon.h"

namespace vehicle {

/// Nitrous: more torque for a few seconds, from a bottle that refills while it rests.
class Drovik_Nos final : public Addon<Drovik_Nos> {
public:
    void Reload() override { nosInUse = false; }

    float torqueMultiplier = 1.5F;

    /// The seconds that a full bottle lasts.
    float durationTime = 3;

    /// After this many seconds of rest it regains regenerateRate seconds each second.
    float regenerateTime = 2;
    float regenerateRate = 1;

    bool nosInUse = false;

    /// What is left, in seconds and from 0 to 1.
    float timer = 3;
    float amount = 1;

private:
    void OnFrame() override;

    float _regenerateTimer = 1;
};

} // namespace vehicle
