#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiComponent.h"

namespace engine {

/// What buttons, sliders and their like share. A control has no look of its own: whoever builds it
/// listens to these events.
class Control : public UiComponent, public IPointerHandler {
public:
    [[nodiscard]] bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable);

    /// Whether it answers now: it is interactable, and so is every canvas group above it.
    [[nodiscard]] bool CanInteract() const;

    /// While a finger that came down on it is over it.
    [[nodiscard]] bool IsPressed() const { return _isPressed; }

    Event<bool> onPressedChanged;
    Event<bool> onInteractableChanged;

protected:
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;

private:
    /// A click while it can interact.
    virtual void OnClicked() {}

    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    void Release();
    void SetPressed(bool isPressed);

    bool _isInteractable = true;
    bool _isHeld = false;
    bool _isPressed = false;
};

} // namespace engine
