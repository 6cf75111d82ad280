#pragma once

#include "engine/scene/Event.h"

namespace core {

/// A countdown that its owner advances once a frame. It stands still while the time scale is 0,
/// even on unscaled time.
class CountdownTimer {
public:
    void Start(float seconds, bool isUnscaledTime = false);
    void Update();

    /// Back to idle, with no event.
    void Reset() { _secondsLeft = IDLE; }

    void Add(int seconds) { _secondsLeft += static_cast<float>(seconds); }
    void Pause() { _isPause = true; }
    void Resume() { _isPause = false; }

    [[nodiscard]] bool IsRunning() const { return _secondsLeft > 0; }

    /// Below 0 when idle or over.
    [[nodiscard]] float SecondsLeft() const { return _secondsLeft; }

    /// The seconds left, in every frame but the last.
    engine::Event<float> Ticked;
    engine::Event<> OnComplete;

private:
    static constexpr float IDLE = -1;

    bool _isPause = false;
    float _secondsLeft = IDLE;
    bool _isUnscaledTime = false;
};

} // namespace core
