#pragma once

#include <functional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Time.h"

namespace engine {

/// The moments of a frame at which tasks resume.
enum class WaitPoint { PhysicsStep, Frame, EndOfFrame };

/// Something that a task can `co_await`: the first turn of a wait point at which a condition holds.
class [[nodiscard]] Wait {
public:
    using Condition = std::function<bool()>;

    explicit Wait(WaitPoint point, Condition condition = nullptr)
        : _point(point), _condition(std::move(condition)) {}

    [[nodiscard]] bool await_ready() const { return _condition != nullptr && _condition(); }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> task) const {
        Suspend(task.promise().state);
    }

    void await_resume() const {}

private:
    void Suspend(const std::shared_ptr<TaskState>& task) const;

    WaitPoint _point;
    Condition _condition;
};

Wait NextFrame();

/// After the frame has been drawn.
Wait EndOfFrame();

/// After the next physics step.
Wait NextPhysicsStep();

/// At least until the next frame, however short.
Wait Seconds(float seconds, Clock clock = Clock::Scaled);

/// Seconds that the time scale does not stretch.
Wait RealSeconds(float seconds);

/// Asked at once and then every frame. Name the wait before awaiting it (see Task):
///
///     auto released = engine::WaitUntil([this] { return _blockers == 0; });
///     co_await released;
Wait WaitUntil(Wait::Condition condition);
Wait WaitWhile(Wait::Condition condition);

/// A delayed call. Keep the task to stop it.
Task<> CallAfter(const Owner* owner, float seconds, std::function<void()> action,
                 Clock clock = Clock::Scaled);

/// Calls `action` after `delay` seconds and then every `period`, until the task is stopped.
Task<> CallRepeatedly(const Owner* owner, float delay, float period, std::function<void()> action);

/// Stops every task and delayed call of `owner` that is waiting.
void StopTasks(const Owner* owner);

} // namespace engine
