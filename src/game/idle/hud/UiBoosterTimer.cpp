/*
 * Writes a countdown or a fixed text into the label, and blinks the label's colour while the time
 * left is below the threshold.
 */
#include "game/idle/hud/UiBoosterTimer.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/ui/UiTweens.h"

namespace game {

namespace {

constexpr float BLINK_SECONDS = 0.65F;
constexpr int SECONDS_PER_MINUTE = 60;

} // namespace

void UiBoosterTimer::SetText(float secondsLeft) {
    // Fractions are cut off and negative time counts as zero: 75.9 gives 75, shown as "01:15".
    const int seconds = static_cast<int>(std::max(secondsLeft, 0.0F));
    label->text =
        fmt::format("{:02}:{:02}", seconds / SECONDS_PER_MINUTE, seconds % SECONDS_PER_MINUTE);

    if (secondsLeft >= warningThreshold) {
        StopWarning();
    } else if (!_warning.IsActive()) {
        _warning = engine::TweenColor(*label, warningColor, BLINK_SECONDS)
                       .SetLoops(engine::Tween::FOREVER, engine::Loop::Yoyo);
    }
}

void UiBoosterTimer::SetText(std::string text) {
    label->text = std::move(text);
    StopWarning();
}

void UiBoosterTimer::StopWarning() {
    if (_warning.IsActive()) {
        _warning.Kill();
        label->color = _defaultColor;
    }
}

} // namespace game
