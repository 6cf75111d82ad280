/*
 * Declares the pause popup, whose Show and Close also pause and unpause the game. The two must
 * stay paired, so code that leaves the race calls Close before it changes the scene.
 */
#pragma once

#include "core/audio/IAudioService.h"
#include "core/pause/IPauseService.h"
#include "core/scenes/ISceneService.h"
#include "engine/ui/Button.h"
#include "ui/popups/BasePopup.h"

namespace game {

/// Holds the race still, and offers to go on, start again or leave.
class PausePopUp final : public ui::BasePopup {
public:
    void Construct(core::ISceneService& sceneService, core::IPauseService& pauseService,
                   core::IAudioService& audioService);

    void Show(const ui::PopupData& inData) override;
    // Does nothing while the popup is animating, so a caller that must act after closing checks
    // for that first.
    void Close() override;

    // Like GoIdleMode, ignores a click made during the animation.
    void OnRestartClicked();
    void GoIdleMode();

    engine::Handle<engine::Button> closeButton;
    engine::Handle<engine::Button> restartButton;
    engine::Handle<engine::Button> exitButton;

private:
    void OnFirstFrame() override;

    engine::Handle<core::ISceneService> _sceneService;
    engine::Handle<core::IPauseService> _pauseService;
    engine::Handle<core::IAudioService> _audioService;
};

} // namespace game
