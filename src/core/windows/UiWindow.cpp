/*
 * Fades a window through its canvas group, which Init has to fetch before the first Show or Hide.
 */
#include "core/windows/UiWindow.h"

#include "engine/ui/UiTweens.h"

namespace core {

namespace {

constexpr float SHOW_SECONDS = 0.25F;
constexpr float HIDE_SECONDS = 0.1F;

} // namespace

void UiWindow::Init() {
    _canvasGroup = Object().GetOrAdd<engine::CanvasGroup>();
    Object().SetLocalPosition(engine::Vec3(0));
}

void UiWindow::Show() {
    ResetState();
    Object().SetActive(true);
    Fade(true, SHOW_SECONDS);
}

void UiWindow::Hide() {
    Fade(false, HIDE_SECONDS);
}

void UiWindow::Fade(bool isShown, float seconds) {
    // A fade still under way would compete with the new one, as when a window is shown again
    // within 0.1 seconds of hiding.
    engine::KillTweens(_canvasGroup.Get());

    // Input switches at once, without waiting for the fade.
    _canvasGroup->interactable = isShown;
    _canvasGroup->blocksTouches = isShown;
    engine::TweenFade(*_canvasGroup, isShown ? 1.0F : 0.0F, seconds).Unscaled();
}

} // namespace core
