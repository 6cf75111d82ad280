/*
 * Moves the fatigue bar every tick, down at rest and up in use, and then reports it to listeners.
 */
#include "game/idle/CarStaminaSystem.h"

#include "engine/math/Math.h"
#include "engine/scene/Time.h"

namespace game {

void CarStaminaSystem::Tick() {
    const float seconds = engine::Time::Delta();

    if (!_inUse) {
        _stamina = engine::Clamp01(_stamina - seconds / _upgrades.Config().staminaRestoreSec);
    } else if (_stamina >= 1) {
        // Tested before the booster, so a full bar ends the drive even while the Stamina booster,
        // which otherwise holds the bar still, is running.
        _inUse = false;
    } else if (!_boosters.IsActive(BoosterType::Stamina)) {
        _stamina = engine::Clamp01(_stamina + seconds / SecondsUntilExhausted());
    }

    OnStaminaChanged.Invoke(_stamina);
}

float CarStaminaSystem::SecondsUntilExhausted() const {
    return _boosters.IsActive(BoosterType::SuperCar) ? _boosters.Config().superCarMaxStamina
                                                     : _upgrades.GetValue(UpgradeType::Stamina);
}

} // namespace game
