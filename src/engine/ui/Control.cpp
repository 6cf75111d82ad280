/*
 * Turns pointer events into a pressed state and clicks. A finger that comes down sets `_isHeld` if
 * the control can interact; leaving and entering then toggle only the pressed look, until
 * `Release` ends both.
 */
#include "engine/ui/Control.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

void Control::SetInteractable(bool isInteractable) {
    // The new value is stored first, so listeners already see it.
    if (std::exchange(_isInteractable, isInteractable) != isInteractable) {
        Release();
        onInteractableChanged.Invoke(isInteractable);
    }
}

bool Control::CanInteract() const {
    // The walk starts at the control's own object, so a group beside it counts too.
    for (const SceneObject* object = &Object(); object != nullptr; object = object->Parent()) {
        const auto* group = object->Get<CanvasGroup>();
        if (group != nullptr && group->IsEnabled() && !group->interactable) {
            return false;
        }
    }

    return _isInteractable;
}

void Control::OnDisable() {
    Release();
}

void Control::OnPointerDown(const PointerEvent& /*event*/) {
    _isHeld = CanInteract();
    SetPressed(_isHeld);
}

void Control::OnPointerUp(const PointerEvent& /*event*/) {
    Release();
}

void Control::OnPointerClick(const PointerEvent& /*event*/) {
    // Asked again, because a group may have changed since the finger came down.
    if (CanInteract()) {
        OnClicked();
    }
}

void Control::OnPointerEnter(const PointerEvent& /*event*/) {
    SetPressed(_isHeld);
}

void Control::OnPointerExit(const PointerEvent& /*event*/) {
    SetPressed(false);
}

void Control::Release() {
    _isHeld = false;
    SetPressed(false);
}

void Control::SetPressed(bool isPressed) {
    if (std::exchange(_isPressed, isPressed) != isPressed) {
        onPressedChanged.Invoke(isPressed);
    }
}

} // namespace engine
