/*
 * Fades the curtain frame by frame and shows the load progress. Each fade takes a new number from
 * `_latestFade`, and a running one stops once it sees a newer number, so the latest fade decides
 * the final opacity. On creation the curtain starts to open by itself, as soon as there are no
 * blockers.
 */
#include "core/scenes/CurtainService.h"

#include "engine/async/Wait.h"
#include "engine/log/Log.h"
#include "engine/text/NumberFormat.h"

namespace core {

using engine::Task;
using engine::Time;

Task<> CurtainService::FadeOutAsync() {
    auto released = engine::WaitUntil([this] { return _blockers == 0; });
    co_await released;
    co_await FadeAsync(0.0F);
}

Task<> CurtainService::FadeAsync(float targetAlpha) {
    const int fade = ++_latestFade;
    const float start = Opacity();
    float elapsed = 0.0F;

    // From the very first frame, so that a second tap cannot slip in behind a closing curtain.
    curtainCanvasGroup->blocksTouches = start > 0.0F || targetAlpha > 0.0F;
    co_await engine::NextFrame();

    while (fade == _latestFade && elapsed < fadeDuration) {
        elapsed += Time::Delta();
        SetOpacity(engine::Lerp(start, targetAlpha, elapsed / fadeDuration));
        // This second addition gives the double speed: with a duration of 0.35 and frames of 0.05
        // seconds, the loop ends after four frames.
        elapsed += Time::Delta();
        co_await engine::NextFrame();
    }

    // Sets the exact target, also when `fadeDuration` is 0 and the loop does not run. A fade that
    // was overtaken leaves the opacity to its successor.
    if (fade == _latestFade) {
        SetOpacity(targetAlpha);
    }
}

Task<> CurtainService::UpdateProgressAsync(float value) {
    progressBar->fillAmount = value;
    progressLabel->text = engine::FormatGrouped(value * 100) + "%";
    return {};
}

void CurtainService::OnCreate() {
    if (!curtainCanvasGroup) {
        engine::LogError("Curtain CanvasGroup is not assigned!");
    }

    FadeOutAsync();
}

void CurtainService::SetOpacity(float alpha) {
    curtainCanvasGroup->alpha = alpha;
    curtainCanvasGroup->blocksTouches = alpha > 0.0F;
}

} // namespace core
