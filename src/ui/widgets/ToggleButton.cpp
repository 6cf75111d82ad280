/*
 * Shows one pair of objects, hides the other and then announces the state. The flag changes first,
 * so a listener that calls IsActive gets the new value, and setting the same state again still
 * raises the event.
 */
#include "ui/widgets/ToggleButton.h"

namespace ui {

void ToggleButton::ChangeState(bool state) {
    _isActive = state;

    activeState->SetActive(state);
    activeIcon->Object().SetActive(state);
    inactiveState->SetActive(!state);
    inActiveIcon->Object().SetActive(!state);

    OnStateChanged.Invoke(state);
}

void ToggleButton::OnCreate() {
    button->onClick.Subscribe(this, [this] { ChangeState(); });
}

} // namespace ui
