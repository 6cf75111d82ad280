/*
 * Declares the vibration service as a scene component behind IVibrationsService. Enabling and
 * disabling both pass through SetVibrationEnabled, so either one is also announced and saved.
 */
#pragma once

#include "core/haptics/HapticsSavable.h"
#include "core/haptics/IVibrationsService.h"
#include "core/save/ISaveService.h"
#include "engine/scene/Component.h"

namespace core {

/// Plays the pulses on the device's vibration motor.
class VibrationService final : public engine::Component, public IVibrationsService {
public:
    // Must come before OnEnable and any other call that follows `_hapticsSavable`, since those do
    // not check it for null.
    void Construct(ISaveService& saveService);

    void PlayVibration(HapticTypes hapticType) override;
    void EnableVibration() override { SetVibrationEnabled(true); }
    void DisableVibration() override { SetVibrationEnabled(false); }
    void PlayDefaultVibration() override;
    [[nodiscard]] bool VibrationEnabled() const override;

    /// The setting, whenever it is written.
    engine::Event<bool> OnVibrationStateChanged;

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetVibrationEnabled(bool isEnabled);

    engine::Handle<ISaveService> _saveService;
    // Not owned: it points to the object that the save service returned by reference.
    HapticsSavable* _hapticsSavable = nullptr;
};

} // namespace core
