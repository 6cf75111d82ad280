#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Button;
}

namespace vehicle {

/// An on-screen pedal: it travels down while it is held and back when it is let go.
class Drovik_UIController final : public engine::Component, public engine::IPointerHandler {
public:
    /// On the same object, if there is one. The pedal is dead while that is not interactable.
    engine::Handle<engine::Button> button;

    /// From 0 to 1.
    float input = 0;

    /// Full travels a second, down and back.
    float sensitivity = 5;
    float gravity = 5;

    bool isPressing = false;

private:
    void OnCreate() override;
    void OnEnable() override { Reset(); }
    void OnFrame() override;
    void OnDisable() override { Reset(); }

    void OnPointerDown(const engine::PointerEvent& /*event*/) override { isPressing = true; }
    void OnPointerUp(const engine::PointerEvent& /*event*/) override { isPressing = false; }

    void Reset();
};

} // namespace vehicle
