#pragma once

#include "engine/injection/Lifecycle.h"
#include "engine/scene/Event.h"
#include "game/idle/BoostersService.h"
#include "game/idle/CarUpgradesService.h"

namespace game {

/// The fatigue bar of the idle drive: fills while the player drives and recovers at rest. A full
/// bar ends the drive. Not saved; every visit to the idle scene starts fresh.
class CarStaminaSystem final : public engine::ITickable {
public:
    CarStaminaSystem(const CarUpgradesService& upgrades, const BoostersService& boosters)
        : _upgrades(upgrades), _boosters(boosters) {}

    void StartUse() { _inUse = true; }
    void StopUse() { _inUse = false; }
    [[nodiscard]] bool InUse() const { return _inUse; }

    /// 0 is fresh, 1 exhausted.
    [[nodiscard]] float Stamina() const { return _stamina; }

    void Tick() override;

    /// Raised every frame.
    engine::Event<float> OnStaminaChanged;

private:
    [[nodiscard]] float SecondsUntilExhausted() const;

    const CarUpgradesService& _upgrades;
    const BoostersService& _boosters;
    float _stamina = 0;
    bool _inUse = false;
};

} // namespace game
