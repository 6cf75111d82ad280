#pragma once

#include <functional>

#include "engine/scene/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace ui {

/// How a popup comes and goes. One animation may serve many popups.
class UIAnimation : public engine::Owner {
public:
    /// Seconds.
    float duration = 1.0F;
    engine::Ease ease = engine::Ease::Linear;

    /// Starts the animation on `target` and returns at once.
    void ActivateAsync(engine::SceneObject* target, bool inAnimation,
                       std::function<void()> onCompletedCallback);

    /// Raised just before the callback.
    engine::Event<> OnAnimationFinished;

private:
    /// Sets the starting look of the group's object and adds the tweens to `sequence`.
    virtual void Compose(engine::Sequence sequence, engine::CanvasGroup& group,
                         bool inAnimation) const = 0;

    void FireAnimationFinished() const { OnAnimationFinished.Invoke(); }
};

/// The only one that also runs while the game is paused.
class UIAnimationFade final : public UIAnimation {
private:
    void Compose(engine::Sequence sequence, engine::CanvasGroup& group,
                 bool inAnimation) const override;
};

/// Grows past its size and settles.
class UIAnimationZoom final : public UIAnimation {
private:
    void Compose(engine::Sequence sequence, engine::CanvasGroup& group,
                 bool inAnimation) const override;
};

/// Fades while it slides between the centre and a point one screen away.
class UIAnimationMovement : public UIAnimation {
protected:
    explicit UIAnimationMovement(engine::Vec2 away) : _away(away) {}

private:
    void Compose(engine::Sequence sequence, engine::CanvasGroup& group,
                 bool inAnimation) const override;

    /// In screens.
    engine::Vec2 _away;
};

/// Enters from above, heading for the bottom.
class UIAnimationBottomToCenterMovement final : public UIAnimationMovement {
public:
    UIAnimationBottomToCenterMovement() : UIAnimationMovement({0, 1}) {}
};

/// Enters from below, heading for the top.
class UIAnimationTopToCenterMovement final : public UIAnimationMovement {
public:
    UIAnimationTopToCenterMovement() : UIAnimationMovement({0, -1}) {}
};

class UIAnimationLeftToCenterMovement final : public UIAnimationMovement {
public:
    UIAnimationLeftToCenterMovement() : UIAnimationMovement({-1, 0}) {}
};

class UIAnimationRightToCenterMovement final : public UIAnimationMovement {
public:
    UIAnimationRightToCenterMovement() : UIAnimationMovement({1, 0}) {}
};

} // namespace ui
