/*
 * Connects a volume slider and two vibration buttons to the audio and haptics services. On the
 * first frame the controls take their state from the services; after that, each change updates the
 * display and goes on to the service. Show pauses the game and a completed Close unpauses it.
 */
#include "game/settings/SettingsPopup.h"

#include <fmt/core.h>

#include "core/audio/SoundKeys.h"

namespace game {

void SettingsPopup::Constructor(core::IPauseService& pauseService,
                                core::IAudioService& audioService,
                                core::IVibrationsService& vibrationsService) {
    _pauseService = pauseService;
    _audioService = audioService;
    _vibrationsService = vibrationsService;
}

void SettingsPopup::Show(const ui::PopupData& inData) {
    BasePopup::Show(inData);
    _audioService->PlaySound(core::SoundKeys::OPEN_POPUP);
    _pauseService->Pause();
}

void SettingsPopup::Close() {
    // Checked before anything is undone, so that a refused close leaves the game paused and the
    // slider connected.
    if (RefusesWhileAnimating()) {
        return;
    }

    _pauseService->Unpause();
    _audioService->PlaySound(core::SoundKeys::CLOSE_POPUP);
    soundSlider->onValueChanged.Unsubscribe(this);
    BasePopup::Close();
}

void SettingsPopup::OnFirstFrame() {
    closeButton->onClick.Subscribe(this, &SettingsPopup::Close);

    vibrationOnButton->onClick.Subscribe(this, [this] { ChangeVibration(true); });
    vibrationOffButton->onClick.Subscribe(this, [this] { ChangeVibration(false); });
    ShowVibration(_vibrationsService->VibrationEnabled());

    soundSlider->SetValue(_audioService->SoundVolume());
    ShowVolume(soundSlider->Value());
    // Subscribed after the stored volume has been set, so that loading it is not taken for a
    // change by the player. The text is therefore filled in directly above.
    soundSlider->onValueChanged.Subscribe(this, &SettingsPopup::ChangeVolume);
}

void SettingsPopup::ChangeVolume(float volume) {
    ShowVolume(volume);
    _audioService->ChangeSoundVolume(volume);
}

void SettingsPopup::ChangeVibration(bool isEnabled) {
    ShowVibration(isEnabled);

    if (isEnabled) {
        _vibrationsService->EnableVibration();
    } else {
        _vibrationsService->DisableVibration();
    }
}

void SettingsPopup::ShowVolume(float volume) {
    // The cast cuts the fraction off: 49.9 is shown as 49%.
    sliderValueTextMesh->text = fmt::format("{}%", static_cast<int>(volume));
}

void SettingsPopup::ShowVibration(bool isEnabled) {
    vibrationOnButton->SetInteractable(!isEnabled);
    vibrationOffButton->SetInteractable(isEnabled);
}

} // namespace game
