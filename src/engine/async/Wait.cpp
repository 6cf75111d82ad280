/*
 * Builds the waits that tasks await and passes each to the scheduler as a point and an optional
 * condition. Frame counts and due times are captured when a wait is made, so its time runs from
 * there and not from the `co_await`.
 */
#include "engine/async/Wait.h"

#include "engine/async/Scheduler.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {

/// Keeps a wait of a whole number of frames from taking one more.
constexpr double ROUNDING = 1e-6;

} // namespace

void Wait::Suspend(const std::shared_ptr<TaskState>& task) const {
    PerRun<Scheduler>().Suspend(task, _point, _condition);
}

Wait NextFrame() {
    return WaitUntil([start = Time::FrameCount()] { return Time::FrameCount() > start; });
}

Wait EndOfFrame() {
    return Wait(WaitPoint::EndOfFrame);
}

Wait NextPhysicsStep() {
    return Wait(WaitPoint::PhysicsStep);
}

Wait Seconds(float seconds, Clock clock) {
    return WaitUntil([start = Time::FrameCount(), due = Time::Now(clock) + seconds, clock] {
        // The frame test holds back even a wait of zero or negative seconds.
        return Time::FrameCount() > start && Time::Now(clock) + ROUNDING >= due;
    });
}

Wait RealSeconds(float seconds) {
    return Seconds(seconds, Clock::Unscaled);
}

Wait WaitUntil(Wait::Condition condition) {
    return Wait(WaitPoint::Frame, std::move(condition));
}

Wait WaitWhile(Wait::Condition condition) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

Task<> CallAfter(const Owner* /*owner*/, float seconds, std::function<void()> action, Clock clock) {
    co_await Seconds(seconds, clock);
    action();
}

Task<> CallRepeatedly(const Owner* /*owner*/, float delay, float period,
                      std::function<void()> action) {
    // Each due time follows from the last one, so lateness does not add up: with a period of 1, a
    // call at 1.02 is followed by a wait of 0.98.
    for (double due = Time::Now() + delay;; due += period) {
        co_await Seconds(static_cast<float>(due - Time::Now()));
        action();
    }
}

void StopTasks(const Owner* owner) {
    PerRun<Scheduler>().StopAll(owner->Life());
}

} // namespace engine
