/*
 * Ties a wrapper's click handling to the time it is enabled, running the subclass's handler before
 * `OnClicked` is raised.
 */
#include "ui/popups/PopupButtons.h"

#include "engine/ui/Button.h"

namespace ui {

void ButtonWrapper::OnEnable() {
    Object().Require<engine::Button>().onClick.Subscribe(this, &ButtonWrapper::ClickLogicInvoke);
}

void ButtonWrapper::OnDisable() {
    if (auto* button = Object().Get<engine::Button>()) {
        button->onClick.Unsubscribe(this);
    }
}

void ButtonWrapper::ClickLogicInvoke() {
    OnClickHandler();
    OnClicked.Invoke();
}

} // namespace ui
