/*
 * Takes one frame's delta off a float and raises Ticked while something is left, or OnComplete at
 * 0 or below. The sign of that float marks whether it runs, so a start with 0 seconds completes on
 * the next update that is not held.
 */
#include "core/shared/CountdownTimer.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Time.h"

namespace core {

using engine::Time;

void CountdownTimer::Start(float seconds, bool isUnscaledTime) {
    // A pause outlives a new start: until Resume is called, the fresh time stands still.
    _secondsLeft = seconds;
    _isUnscaledTime = isUnscaledTime;
}

void CountdownTimer::Update() {
    if (_isPause || Time::Scale() == 0 || _secondsLeft < 0) {
        return;
    }

    _secondsLeft -= _isUnscaledTime ? Time::UnscaledDelta() : Time::Delta();
    if (_secondsLeft > 0) {
        Ticked.Invoke(_secondsLeft);
        return;
    }

    // Left at exactly 0 it would complete again in the next frame.
    _secondsLeft = std::min(_secondsLeft, -std::numeric_limits<float>::min());
    OnComplete.Invoke();
}

} // namespace core
