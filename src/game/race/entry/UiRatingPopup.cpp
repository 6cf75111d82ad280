/*
 * Plays a sound as the popup opens and closes, and starts the race from its button. The race
 * button closes the popup before it asks for the scene.
 */
#include "game/race/entry/UiRatingPopup.h"

namespace game {

void UiRatingPopup::Construct(core::ISceneService& sceneService,
                              core::IAudioService& audioService) {
    _sceneService = sceneService;
    _audioService = audioService;
}

void UiRatingPopup::Show(const ui::PopupData& inData) {
    BasePopup::Show(inData);
    _audioService->PlaySound(core::SoundKeys::OPEN_POPUP);
}

void UiRatingPopup::Close() {
    _audioService->PlaySound(core::SoundKeys::CLOSE_POPUP);
    BasePopup::Close();
}

void UiRatingPopup::OnFirstFrame() {
    raceButton->onClick.Subscribe(this, &UiRatingPopup::StartRace);
    closeButton->onClick.Subscribe(this, &UiRatingPopup::Close);
}

void UiRatingPopup::StartRace() {
    // A click during the popup's animation is dropped whole, so the scene cannot switch without
    // the popup closing.
    if (!RefusesWhileAnimating()) {
        Close();
        _sceneService->SwitchScene(core::SceneKey::Race);
    }
}

} // namespace game
