#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/scene/Owner.h"

namespace engine {

/// What a task, whoever waits for it and the scheduler share. Only Task and Wait touch it.
struct TaskState : std::enable_shared_from_this<TaskState> {
    ~TaskState();

    [[nodiscard]] bool IsAbandoned() const { return isStopped || !owner.IsAlive(); }
    [[nodiscard]] bool IsRunning() const { return !isFinished && !IsAbandoned(); }
    void Stop();
    void Await(const std::shared_ptr<TaskState>& other);
    void RethrowError();
    void ReportError();

    std::coroutine_handle<> coroutine;
    Lifeline owner;
    const std::type_info* ownerType = nullptr;
    std::weak_ptr<TaskState> awaited;
    std::vector<std::shared_ptr<TaskState>> waiters;
    std::shared_ptr<void> result;
    std::exception_ptr error;
    bool isErrorSeen = false;
    bool isFinished = false;
    bool isStopped = false;
};

class TaskPromiseBase {
public:
    explicit TaskPromiseBase(const Owner& owner);
    explicit TaskPromiseBase(const Owner* owner) : TaskPromiseBase(*owner) {}

    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept;
    void unhandled_exception() { state->error = std::current_exception(); }

    std::shared_ptr<TaskState> state;
};

template <class T>
struct TaskPromise : TaskPromiseBase {
    using TaskPromiseBase::TaskPromiseBase;
    void return_value(T value) { state->result = std::make_shared<T>(std::move(value)); }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    using TaskPromiseBase::TaskPromiseBase;
    void return_void() {}
};

/// A sequence that runs over several frames. It starts when it is called and goes on whether or
/// not the Task is kept or awaited; the waits are in Wait.h.
///
/// It belongs to the Owner that it is a method of (a free function takes one as its first
/// parameter) and ends with it, at whatever wait it has reached. A task that waits for one that
/// was ended ends too. An escaping exception goes to whoever waits, or else to the log.
///
/// g++ 12 miscompiles temporaries inside a `co_await` expression (aggregates, capturing lambdas,
/// `?:`): write `auto step = Fade(...); co_await step;`. Take parameters by value, and never make
/// a lambda a coroutine.
template <class T = void>
class Task {
public:
    struct promise_type : TaskPromise<T> {
        template <class First, class... Rest>
        explicit promise_type(First& owner, Rest&...) : TaskPromise<T>(owner) {}

        Task get_return_object() {
            this->state->coroutine = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this->state);
        }
    };

    /// A task that has nothing to do and is already over.
    Task() = default;

    [[nodiscard]] bool IsRunning() const { return _state != nullptr && _state->IsRunning(); }

    /// It never resumes, and neither does a task of the same owner that it is waiting for.
    void Stop() {
        if (_state != nullptr) {
            _state->Stop();
        }
    }

    [[nodiscard]] bool await_ready() const { return _state == nullptr || _state->isFinished; }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        waiter.promise().state->Await(_state);
    }

    T await_resume() const {
        if (_state != nullptr) {
            _state->RethrowError();
        }
        if constexpr (!std::is_void_v<T>) {
            return *std::static_pointer_cast<T>(_state->result);
        }
    }

private:
    explicit Task(std::shared_ptr<TaskState> state) : _state(std::move(state)) {}

    std::shared_ptr<TaskState> _state;
};

} // namespace engine
