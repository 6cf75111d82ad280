#pragma once

#include <functional>
#include <memory>

#include "engine/async/Wait.h"
#include "engine/math/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

class SceneObject;
struct TweenState;

enum class Loop { Restart, Yoyo };

/// A value that moves by itself for a while. It plays from the moment it is made until it
/// completes, is killed or its owner ends; the Tween is only a remote control, and an empty one
/// does nothing. It eases with OutQuad on scaled time unless told otherwise. A task can `co_await`
/// its end.
///
///     engine::TweenScale(card, Vec3{1}, 0.3F).SetEase(Ease::OutBack).OnComplete([this] { ... });
class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;

    /// Calls `onStart` once, when the delay is over, then `onUpdate` each frame with the eased
    /// share of the way.
    Tween(const Owner* owner, float seconds, std::function<void(float)> onUpdate,
          std::function<void()> onStart = nullptr);

    Tween SetEase(Ease ease);
    Tween SetEase(std::function<float(float)> ease);
    Tween SetDelay(float seconds);
    Tween SetLoops(int count, Loop loop = Loop::Restart);
    Tween SetClock(Clock clock);
    Tween Unscaled() { return SetClock(Clock::Unscaled); }

    /// Also ends the tween with `owner`: for callbacks that use more than the tweened thing.
    Tween Link(const Owner* owner);
    Tween OnComplete(std::function<void()> callback);

    [[nodiscard]] bool IsActive() const;

    /// Stops it where it is; its completion callback never runs.
    void Kill();

    /// Jumps to its end and runs its callbacks.
    void Complete();

    [[nodiscard]] Wait operator co_await() const;

private:
    friend class Sequence;
    std::shared_ptr<TweenState> _state;
};

/// Tweens and callbacks on one time line. It takes over the tweens that it is given: they follow
/// its clock, and each reads its start value when its turn comes.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Owner* owner);

    /// After all that it holds so far.
    Sequence Append(const Tween& tween);
    Sequence AppendInterval(float seconds);
    Sequence AppendCallback(std::function<void()> callback);

    /// Together with what was appended last.
    Sequence Join(const Tween& tween);

    Sequence Insert(float atSeconds, const Tween& tween);
};

/// Kills every tween that `owner` owns or is linked to.
void KillTweens(const Owner* owner);

/// Moves a float, a vector or a colour from what `get` gives at the start to `target`.
template <class T, class Get, class Set>
Tween TweenTo(const Owner* owner, Get get, Set set, T target, float seconds) {
    const auto start = std::make_shared<T>();
    return Tween(
        owner, seconds, [=](float share) { set(*start * (1 - share) + target * share); },
        [=] { *start = get(); });
}

/// These belong to the object that they move.
Tween TweenLocalPosition(SceneObject& object, Vec3 target, float seconds);
Tween TweenLocalMoveBy(SceneObject& object, Vec3 offset, float seconds);
Tween TweenScale(SceneObject& object, Vec3 target, float seconds);

/// The short way round.
Tween TweenLocalRotation(SceneObject& object, Quat target, float seconds);

/// Turns the object about its own axes by any angles, whole turns included.
Tween TweenRotateBy(SceneObject& object, Vec3 eulerAngles, float seconds);

/// Kicks the scale by `punch` and lets it swing back to where it was.
Tween PunchScale(SceneObject& object, Vec3 punch, float seconds, int swings = 3);

} // namespace engine
