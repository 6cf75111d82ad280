#pragma once

#include "engine/scene/Owner.h"

namespace core {

enum class HapticTypes { LightImpact = 4, MediumImpact = 5, HeavyImpact = 6 };

/// Short pulses, played only while the player's haptics setting is on. The setting is saved.
class IVibrationsService : public virtual engine::Owner {
public:
    virtual void PlayVibration(HapticTypes hapticType) = 0;
    virtual void EnableVibration() = 0;
    virtual void DisableVibration() = 0;
    virtual void PlayDefaultVibration() = 0;
    [[nodiscard]] virtual bool VibrationEnabled() const = 0;
};

} // namespace core
