/*
 * Declares a popup whose handlers are private, since the controls reach them through subscriptions
 * made on the first frame. Constructor supplies the services and must run before Show, Close and
 * that frame, which all use them.
 */
#pragma once

#include "core/audio/IAudioService.h"
#include "core/haptics/IVibrationsService.h"
#include "core/pause/IPauseService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/popups/BasePopup.h"

namespace game {

/// Sets the volume and switches the haptics, each saved at once. The game is paused while it is
/// open.
class SettingsPopup final : public ui::BasePopup {
public:
    // Of this pair, only the button that would change the current setting can be pressed.
    engine::Handle<engine::Button> vibrationOnButton;
    engine::Handle<engine::Button> vibrationOffButton;
    engine::Handle<engine::Button> closeButton;

    /// From 0 to 100.
    engine::Handle<engine::Slider> soundSlider;
    engine::Handle<engine::Text> sliderValueTextMesh;

    void Constructor(core::IPauseService& pauseService, core::IAudioService& audioService,
                     core::IVibrationsService& vibrationsService);

    void Show(const ui::PopupData& inData) override;
    // May return with the popup still open and the game paused, when the base class refuses during
    // an animation.
    void Close() override;

private:
    void OnFirstFrame() override;
    // The Change methods update the display and the service, the Show methods below the display
    // alone.
    void ChangeVolume(float volume);
    void ChangeVibration(bool isEnabled);
    void ShowVolume(float volume);
    void ShowVibration(bool isEnabled);

    engine::Handle<core::IPauseService> _pauseService;
    engine::Handle<core::IAudioService> _audioService;
    engine::Handle<core::IVibrationsService> _vibrationsService;
};

} // namespace game
