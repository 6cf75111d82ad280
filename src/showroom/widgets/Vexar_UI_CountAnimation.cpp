/*
 * Runs a number up in a text with a looping sound. GetNumber has to come before Count: it moves
 * the goal out of the text, and without it the goal is 0 and the first counting frame finishes.
 */
#include "showroom/widgets/Vexar_UI_CountAnimation.h"

#include <charconv>

#include "engine/scene/Time.h"
#include "engine/text/NumberFormat.h"
#include "highway/profile/Vexar_Settings.h"
#include "showroom/widgets/MenuSounds.h"
#include "showroom/widgets/Vexar_UI_ButtonSlideAnimation.h"

namespace showroom {
namespace {

constexpr float POINTS_PER_SECOND = 3000;
constexpr float NEAR_ENOUGH = 0.05F;

} // namespace

void Vexar_UI_CountAnimation::GetNumber() {
    const std::string originalText = std::exchange(_text->text, engine::FormatFixed(0));
    // Text that does not start with a number leaves the goal as it was, and reading stops at the
    // first character that does not fit: "1,200" gives 1.
    std::from_chars(originalText.data(), originalText.data() + originalText.size(), _targetValue);
}

void Vexar_UI_CountAnimation::Count() {
    _countingAudioSource =
        SharedMenuSound(highway::Vexar_Settings::Instance().countingPointsAudioClip, true);
    KeepPlaying(_countingAudioSource);
    actNow = true;
}

void Vexar_UI_CountAnimation::OnFrame() {
    if (!actNow || endedAnimation) {
        return;
    }

    KeepPlaying(_countingAudioSource);
    // A goal of 1500 takes half a second.
    _originalValue = engine::MoveTowards(_originalValue, _targetValue,
                                         engine::Time::UnscaledDelta() * POINTS_PER_SECOND);
    _text->text = engine::FormatFixed(_originalValue);

    if (_targetValue - _originalValue <= NEAR_ENOUGH) {
        Finish();
    }
}

void Vexar_UI_CountAnimation::Finish() {
    StopPlaying(_countingAudioSource);
    _text->text = engine::FormatFixed(_targetValue);
    endedAnimation = true;

    if (auto* slide = Object().GetInParent<Vexar_UI_ButtonSlideAnimation>()) {
        // Also releases a slide that waits for this one through `playWhenThisEnds`.
        slide->endedAnimation = true;
    }
    SetEnabled(false);
}

} // namespace showroom
