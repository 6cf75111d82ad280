/*
 * Subscribes to the button's click on creation; clickSoundId is read at each press, so a later
 * change takes effect.
 */
#include "core/audio/ButtonWithSound.h"

#include "engine/scene/SceneObject.h"

namespace core {

void ButtonWithSound::OnCreate() {
    if (!button) {
        button = Object().Require<engine::Button>();
    }

    button->onClick.Subscribe(this, [this] { _audioService->PlaySound(clickSoundId); });
}

void ButtonWithSound::OnDestroy() {
    if (button) {
        button->onClick.UnsubscribeAll();
    }
}

} // namespace core
