/*
 * Gives buttons their hover effects: a gleam that crosses once and a text that changes colour.
 * Pointer events only set flags, and OnFrame acts on them. Enabling and disabling both go through
 * Reset, so no half-finished effect is left behind.
 */
#include "showroom/widgets/Highlighters.h"

#include "engine/async/Wait.h"
#include "engine/log/Log.h"

namespace showroom {

using engine::Time;
using engine::Vec2;

namespace {

constexpr Vec2 SWEEP_START{-300, 0};
constexpr Vec2 SWEEP_VELOCITY{4500, 0};
constexpr float SWEEP_SECONDS = 1;
constexpr float COLOR_RESPONSE = 25;

} // namespace

void Vexar_UI_SliderHighlighter::OnCreate() {
    if (!slider) {
        engine::LogError("Image is not selected on this component named {}!", Name());
        SetEnabled(false);
        return;
    }

    // Taken once, before any sweep moves the gleam, so that every sweep starts from the same
    // place.
    _defaultPosition = slider->Rect().AnchoredPosition();
}

void Vexar_UI_SliderHighlighter::OnFrame() {
    // A sweep goes on after the pointer leaves. If the pointer returns meanwhile, the next sweep
    // waits for the running one to end.
    if (_highlighting && !_sweep.IsRunning() && !_animatedOnce) {
        _animatedOnce = true;
        _sweep = Sweep();
    }
}

void Vexar_UI_SliderHighlighter::OnPointerExit(const engine::PointerEvent& /*event*/) {
    _highlighting = false;
    _animatedOnce = false;
}

void Vexar_UI_SliderHighlighter::Reset() {
    _highlighting = false;
    _animatedOnce = false;
    // A stopped sweep never reaches its own last line, so the gleam has to be hidden here.
    _sweep.Stop();

    if (slider) {
        slider->Object().SetActive(false);
    }
}

engine::Task<> Vexar_UI_SliderHighlighter::Sweep() {
    slider->Object().SetActive(true);
    // Starts 300 to the left of the resting place; a frame of 0.02 s then moves it 90 to the
    // right.
    Vec2 position = _defaultPosition + SWEEP_START;

    for (float elapsed = 0; elapsed < SWEEP_SECONDS; elapsed += Time::Delta()) {
        slider->Rect().SetAnchoredPosition(position);
        co_await engine::NextFrame();
        position += SWEEP_VELOCITY * Time::UnscaledDelta();
    }
    slider->Object().SetActive(false);
}

void Vexar_UI_TextHighlighter::UseFirstText() {
    text = Object().GetInChildren<engine::Text>();
    if (!text) {
        engine::LogError(
            "Text component couldn't be found for this {}! Pello_UI_TextHighlighter "
            "needs a target text to work with. Please select the text component...",
            Name());
        return;
    }

    // Both states get the same colour, so hovering shows no change until highlightColor is set to
    // another.
    defaultColor = text->color;
    highlightColor = text->color;
}

void Vexar_UI_TextHighlighter::OnFrame() {
    // Unscaled time keeps the easing going while the game's time is stopped. At 0.02 s, half of
    // the remaining difference goes each frame.
    text->color = engine::Lerp(text->color, _highlighting ? highlightColor : defaultColor,
                               Time::UnscaledDelta() * COLOR_RESPONSE);
}

void Vexar_UI_TextHighlighter::Reset() {
    _highlighting = false;
    // Sets the colour at once, without easing, so the text doesn't come back half highlighted.
    text->color = defaultColor;
}

} // namespace showroom
