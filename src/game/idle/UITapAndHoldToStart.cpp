/*
 * Hides the hint on a tap from the user input or on a mouse press, whichever comes first.
 */
#include "game/idle/UITapAndHoldToStart.h"

#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace game {

void UITapAndHoldToStart::Construct(IUserInput& userInput) {
    _userInput = &userInput;
    userInput.OnTap.Subscribe(this, &UITapAndHoldToStart::Dismiss);
}

void UITapAndHoldToStart::OnFrame() {
    if (engine::PerRun<engine::Input>().WasMousePressed()) {
        Dismiss();
    }
}

void UITapAndHoldToStart::Dismiss() {
    // Ends the subscription made in Construct, so that later taps don't reach the hidden hint.
    _userInput->OnTap.Unsubscribe(this);
    Object().SetActive(false);
}

} // namespace game
