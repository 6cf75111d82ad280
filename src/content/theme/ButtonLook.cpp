/*
 * Keeps a button's look in step with its control. OnCreate subscribes to two signals: a press
 * scales the body, and a change of interactability chooses the sprite again. SetTone goes through
 * the same choice, so a locked button keeps its locked tone until it is usable.
 */
#include "content/theme/ButtonLook.h"

namespace content {

namespace {

constexpr engine::Vec3 PRESSED_SCALE{0.95F, 0.92F, 1.0F};
constexpr float PRESS_SECONDS = 0.05F;
constexpr float RELEASE_SECONDS = 0.2F;

} // namespace

void ButtonLook::SetTone(Tone newTone) {
    tone = newTone;
    ShowTone();
}

void ButtonLook::OnCreate() {
    auto& control = Object().Require<engine::Control>();
    control.onPressedChanged.Subscribe(this, &ButtonLook::ShowPressed);
    control.onInteractableChanged.Subscribe(this, &ButtonLook::ShowTone);
    ShowTone();
}

void ButtonLook::ShowTone() {
    if (ground) {
        const bool isLocked = !Object().Require<engine::Control>().IsInteractable();
        ground->sprite = SkinSprite("button", isLocked ? lockedTone : tone);
    }
}

void ButtonLook::ShowPressed(bool isPressed) {
    // A quick tap can end before the dip does, and two tweens must not pull at the same scale.
    _dip.Kill();
    // Goes down in 0.05 seconds and comes back in 0.2, with OutBack carrying it slightly past full
    // size before it settles.
    _dip = isPressed ? engine::TweenScale(*body, PRESSED_SCALE, PRESS_SECONDS)
                     : engine::TweenScale(*body, engine::Vec3(1), RELEASE_SECONDS)
                           .SetEase(engine::Ease::OutBack);
    _dip.SetClock(engine::Clock::Wall);
}

} // namespace content
