/*
 * Builds the tween sequences that popups open and close with. `ActivateAsync` makes sure the
 * target has a CanvasGroup, lets the subclass's `Compose` set the starting look and add its
 * tweens, and reports completion through the event and then the callback. The animation object
 * stores nothing about a run, so one instance can serve several targets.
 */
#include "ui/popups/UIAnimation.h"

#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/UiTweens.h"

namespace ui {

using engine::CanvasGroup;
using engine::Sequence;
using engine::Vec3;

namespace {

constexpr float ZOOM_PEAK = 1.2F;

/// The share of a zoom that is spent between the peak and full size.
constexpr float ZOOM_SETTLE_SHARE = 0.2F;

engine::Tween Fade(CanvasGroup& group, bool inAnimation, float seconds) {
    group.alpha = inAnimation ? 0.0F : 1.0F;
    // The goal is the opposite of the alpha just set: 0 fades to 1, and 1 to 0.
    return engine::TweenFade(group, 1.0F - group.alpha, seconds);
}

} // namespace

void UIAnimation::ActivateAsync(engine::SceneObject* target, bool inAnimation,
                                std::function<void()> onCompletedCallback) {
    if (target == nullptr) {
        engine::LogError("Can't perform UI animation. Target is null");
        return;
    }

    Sequence sequence(target);
    Compose(sequence, target->GetOrAdd<CanvasGroup>(), inAnimation);

    sequence.Link(this).OnComplete([this, callback = std::move(onCompletedCallback)] {
        FireAnimationFinished();
        if (callback) {
            callback();
        }
    });
}

void UIAnimationFade::Compose(Sequence sequence, CanvasGroup& group, bool inAnimation) const {
    sequence.Append(Fade(group, inAnimation, duration)).SetEase(ease).Unscaled();
}

void UIAnimationZoom::Compose(Sequence sequence, CanvasGroup& group, bool inAnimation) const {
    engine::SceneObject& target = group.Object();
    // With a duration of 1 s, `settle` is 0.2 s and `grow` 0.8 s. Opening scales from 0 to 1.2 in
    // 0.8 s, then to 1 in 0.2 s; closing goes from 1 to 1.2 in 0.2 s, then to 0 in 0.8 s.
    const float settle = duration * ZOOM_SETTLE_SHARE;
    const float grow = duration - settle;

    if (inAnimation) {
        target.SetLocalScale(Vec3(0));
        sequence.Append(engine::TweenScale(target, Vec3(ZOOM_PEAK), grow));
        sequence.Join(Fade(group, inAnimation, grow));
        sequence.Append(engine::TweenScale(target, Vec3(1), settle));
    } else {
        target.SetLocalScale(Vec3(1));
        sequence.Append(engine::TweenScale(target, Vec3(ZOOM_PEAK), settle));
        sequence.Append(engine::TweenScale(target, Vec3(0), grow));
        // Joined to the shrinking, so the popup stays opaque until the peak.
        sequence.Join(Fade(group, inAnimation, grow));
    }

    sequence.SetEase(ease);
}

void UIAnimationMovement::Compose(Sequence sequence, CanvasGroup& group, bool inAnimation) const {
    const auto& screen = engine::PerRun<engine::Screen>();
    // An `_away` of {0, 1} on a 1920 by 1080 screen gives (0, 1080, 0).
    const Vec3 outside(_away * engine::Vec2(screen.width, screen.height), 0);
    engine::SceneObject& target = group.Object();

    // Closing sets no start, so it slides out from wherever the target is.
    if (inAnimation) {
        target.SetLocalPosition(outside);
    }

    const Vec3 end = inAnimation ? Vec3(0) : outside;
    sequence.Append(engine::TweenLocalPosition(target, end, duration).SetEase(ease));
    sequence.Join(Fade(group, inAnimation, duration).SetEase(ease));
}

} // namespace ui
