#pragma once

#include "engine/async/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"

// What a button does while the pointer is over it.

namespace showroom {

/// Sweeps a gleam across its object, once for each visit of the pointer.
class Vexar_UI_SliderHighlighter final : public engine::Component, public engine::IPointerHandler {
public:
    /// The gleam.
    engine::Handle<engine::Image> slider;

private:
    void OnCreate() override;
    void OnEnable() override { Reset(); }
    void OnFrame() override;
    void OnDisable() override { Reset(); }
    void OnPointerEnter(const engine::PointerEvent& /*event*/) override { _highlighting = true; }
    void OnPointerExit(const engine::PointerEvent& event) override;

    void Reset();
    engine::Task<> Sweep();

    engine::Vec2 _defaultPosition;
    bool _highlighting = false;
    bool _animatedOnce = false;
    engine::Task<> _sweep;
};

/// Eases a text to another colour.
class Vexar_UI_TextHighlighter final : public engine::Component, public engine::IPointerHandler {
public:
    /// For a scene: takes the first text on or below its object, and its colour for both states.
    void UseFirstText();

    engine::Handle<engine::Text> text;
    engine::Color defaultColor = engine::WHITE;
    engine::Color highlightColor = engine::BLACK;

private:
    void OnCreate() override { defaultColor = text->color; }
    void OnEnable() override { Reset(); }
    void OnFrame() override;
    void OnDisable() override { Reset(); }
    void OnPointerEnter(const engine::PointerEvent& /*event*/) override { _highlighting = true; }
    void OnPointerExit(const engine::PointerEvent& /*event*/) override { _highlighting = false; }

    void Reset();

    bool _highlighting = false;
};

} // namespace showroom
