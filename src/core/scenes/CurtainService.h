#pragma once

#include "engine/async/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace core {

/// The full-screen picture that hides a scene load. It lasts for the whole run, and stops touches
/// while it can be seen.
class CurtainService final : public engine::Component {
public:
    engine::Handle<engine::CanvasGroup> curtainCanvasGroup;
    engine::Handle<engine::Image> progressBar;
    engine::Handle<engine::Text> progressLabel;

    /// Seconds. Fades run at double speed, so each takes about half of this.
    float fadeDuration = 0.35F;

    engine::Task<> FadeInAsync() { return FadeAsync(1.0F); }

    /// Waits until nothing blocks the curtain.
    engine::Task<> FadeOutAsync();

    /// A later fade takes over from one that is running, which then completes.
    engine::Task<> FadeAsync(float targetAlpha);

    /// `value` runs from 0 to 1. Completes at once.
    engine::Task<> UpdateProgressAsync(float value);

    /// A scene whose set-up takes several frames keeps the curtain closed between these two.
    void AddBlocker() { ++_blockers; }
    void RemoveBlockers() { _blockers = 0; }

    /// 0 is open, 1 covers the screen.
    [[nodiscard]] float Opacity() const { return curtainCanvasGroup->alpha; }

private:
    void OnCreate() override;
    void SetOpacity(float alpha);

    int _blockers = 0;
    int _latestFade = 0;
};

} // namespace core
