#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace game {

/// A countdown's label, which blinks through the last seconds.
class UiBoosterTimer final : public engine::Component {
public:
    /// As minutes and seconds: "01:15".
    void SetText(float secondsLeft);
    void SetText(std::string text);
    void SetTitle(std::string text) { title->text = std::move(text); }

    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> label;
    engine::Color warningColor{1, 0, 0, 1};

    /// Seconds.
    float warningThreshold = 5;

private:
    void OnCreate() override { _defaultColor = label->color; }
    void StopWarning();

    engine::Color _defaultColor;
    engine::Tween _warning;
};

} // namespace game
