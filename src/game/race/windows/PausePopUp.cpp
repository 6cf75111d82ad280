/*
 * Pauses the game while the popup is up and wires its three buttons. Every way out goes through
 * Close, which lifts the pause before the popup goes.
 */
#include "game/race/windows/PausePopUp.h"

namespace game {

void PausePopUp::Construct(core::ISceneService& sceneService, core::IPauseService& pauseService,
                           core::IAudioService& audioService) {
    _sceneService = sceneService;
    _pauseService = pauseService;
    _audioService = audioService;
}

void PausePopUp::OnFirstFrame() {
    closeButton->onClick.Subscribe(this, &PausePopUp::Close);
    restartButton->onClick.Subscribe(this, &PausePopUp::OnRestartClicked);
    exitButton->onClick.Subscribe(this, &PausePopUp::GoIdleMode);
}

void PausePopUp::Show(const ui::PopupData& inData) {
    BasePopup::Show(inData);
    _audioService->PlaySound(core::SoundKeys::OPEN_POPUP);
    _pauseService->Pause();
}

void PausePopUp::Close() {
    // Leaves the pause in place too, so the game cannot run on behind a popup that refused to
    // close.
    if (RefusesWhileAnimating()) {
        return;
    }

    _pauseService->Unpause();
    _audioService->PlaySound(core::SoundKeys::CLOSE_POPUP);
    BasePopup::Close();
}

void PausePopUp::OnRestartClicked() {
    // Checked here as well as in Close: otherwise a refused Close would return quietly and the
    // scene would restart with the game still paused.
    if (!RefusesWhileAnimating()) {
        Close();
        _sceneService->RestartSceneAsync();
    }
}

void PausePopUp::GoIdleMode() {
    if (!RefusesWhileAnimating()) {
        Close();
        _sceneService->SwitchScene(core::SceneKey::Idle);
    }
}

} // namespace game
