/*
 * Plays pulses on the device while the saved setting allows it. The setting lives in a savable
 * that belongs to the save service, and it is read afresh for each pulse. A write to it reaches
 * OnVibrationStateChanged through the subscription made in OnEnable, so listeners hear of changes
 * only while the component is enabled.
 */
#include "core/haptics/VibrationService.h"

#include "engine/device/Rumble.h"
#include "engine/scene/Runtime.h"

namespace core {
namespace {

struct Pulse {
    float strength;
    float seconds;
};

constexpr Pulse LIGHT_PULSE{0.3F, 0.02F};
constexpr Pulse MEDIUM_PULSE{0.6F, 0.04F};
constexpr Pulse HEAVY_PULSE{1, 0.08F};
constexpr Pulse DEFAULT_PULSE{0.8F, 0.25F};

Pulse PulseOf(HapticTypes hapticType) {
    switch (hapticType) {
        case HapticTypes::LightImpact:
            return LIGHT_PULSE;
        case HapticTypes::MediumImpact:
            return MEDIUM_PULSE;
        case HapticTypes::HeavyImpact:
            return HEAVY_PULSE;
    }
    // Reached by a value that has no name in the enum, such as one cast from 0.
    return DEFAULT_PULSE;
}

void Play(Pulse pulse) {
    engine::PerRun<engine::Rumble>().Pulse(pulse.strength, pulse.seconds);
}

} // namespace

void VibrationService::Construct(ISaveService& saveService) {
    _saveService = saveService;
    _hapticsSavable = &saveService.GetData<HapticsSavable>();
}

void VibrationService::OnEnable() {
    _hapticsSavable->OnChanged.Subscribe(
        this, [this] { OnVibrationStateChanged.Invoke(VibrationEnabled()); });
}

void VibrationService::OnDisable() {
    // Before Construct the handle is empty and the savable pointer is null, so there is nothing to
    // unsubscribe from.
    if (_saveService) {
        _hapticsSavable->OnChanged.Unsubscribe(this);
    }
}

void VibrationService::PlayVibration(HapticTypes hapticType) {
    if (VibrationEnabled()) {
        Play(PulseOf(hapticType));
    }
}

void VibrationService::PlayDefaultVibration() {
    if (VibrationEnabled()) {
        Play(DEFAULT_PULSE);
    }
}

bool VibrationService::VibrationEnabled() const {
    return _hapticsSavable->Value().IsHapticsEnabled;
}

void VibrationService::SetVibrationEnabled(bool isEnabled) {
    // The value is set first, so subscribers read the new one and the save includes it. It is not
    // compared with the old value: enabling twice notifies and saves twice.
    _hapticsSavable->Value().IsHapticsEnabled = isEnabled;
    _hapticsSavable->NotifyChanges();
    _saveService->SaveData(*_hapticsSavable);
}

} // namespace core
