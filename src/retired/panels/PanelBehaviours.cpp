/*
 * Switches between sample panels, enlarges a button under the pointer and unfolds a list entry, in
 * three components that share no state.
 */
#include "retired/panels/PanelBehaviours.h"

#include "core/audio/SoundKeys.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"

namespace retired::Yarbel {

void GameManager::ShowPanel(int panel) {
    // Hiding comes before showing because both can be the same panel: the first call goes from 0
    // to 0, and the reverse order would leave it hidden.
    panels->Child(_currentPanel).SetActive(false);
    _currentPanel = panel;
    panels->Child(panel).SetActive(true);
    panelUGUI->text = panels->Child(panel).Name();
}

void HoverButton::OnPointerEnter(const engine::PointerEvent& /*event*/) {
    Object().SetLocalScale(hoverScale);
    if (hoverSound) {
        hoverSound->Play();
    }
}

void HoverButton::OnPointerExit(const engine::PointerEvent& /*event*/) {
    Object().SetLocalScale(_originalScale);
}

void HoverButton::OnPointerClick(const engine::PointerEvent& /*event*/) {
    _audioService->PlaySound(core::SoundKeys::BUTTON_PRESS);
}

void SetHeight::SetSize() {
    _sizeTall = !_sizeTall;

    const engine::SceneObject& entry = *Object().Parent();
    entry.Require<engine::ColumnLayout>().SetEnabled(_sizeTall);
    entry.Require<engine::Image>().SetEnabled(_sizeTall);
    entry.Child(1).SetActive(_sizeTall);
    entry.Child(2).SetActive(_sizeTall);

    // The column may have moved this head while it was enabled, so folding puts back the position
    // noted in the first frame.
    if (!_sizeTall) {
        Object().SetLocalPosition(_pos);
    }
}

} // namespace retired::Yarbel
