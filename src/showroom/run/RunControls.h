#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace showroom {

/// Sets off the "Count" trigger of its object's animator when a run's countdown begins.
class Vexar_UI_CountDown final : public engine::Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Flashes the player's high beams for as long as a finger is on it.
class Vexar_UI_Horn final : public engine::Component, public engine::IPointerHandler {
public:
    bool isPressing = false;

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnPointerDown(const engine::PointerEvent& /*event*/) override { isPressing = true; }
    void OnPointerUp(const engine::PointerEvent& /*event*/) override { isPressing = false; }
};

} // namespace showroom
