/*
 * Keeps suspended tasks in a queue and runs those whose wait point has come and whose condition
 * holds. When a task finishes, the tasks waiting for it continue within the same call. StopAll
 * only sets flags; the coroutine is destroyed when Continue meets an abandoned task, or at once by
 * Clear.
 */
#include "engine/async/Scheduler.h"

#include <utility>

namespace engine {
namespace {

/// Destroys a suspended task and those that wait for it.
void Discard(TaskState& task) {
    task.isStopped = true;
    // The handle is cleared before the coroutine is destroyed, so the state never holds a dangling
    // one.
    std::exchange(task.coroutine, nullptr).destroy();
    task.ReportError();

    for (const auto& waiter : std::exchange(task.waiters, {})) {
        Discard(*waiter);
    }
}

void Continue(TaskState& task) {
    if (task.IsAbandoned()) {
        Discard(task);
        return;
    }

    task.awaited.reset();
    task.coroutine.resume();
    // The task has suspended again, so its waiters stay attached to it.
    if (!task.isFinished) {
        return;
    }

    for (const auto& waiter : std::exchange(task.waiters, {})) {
        Continue(*waiter);
    }
    task.ReportError();
}

// Follows the waiters as well, since a task that waits for another is not in the queue itself.
void StopChain(TaskState& task, const Lifeline& owner) {
    task.isStopped = task.isStopped || task.owner == owner;
    for (const auto& waiter : task.waiters) {
        StopChain(*waiter, owner);
    }
}

} // namespace

void Scheduler::Suspend(std::shared_ptr<TaskState> task, WaitPoint point,
                        Wait::Condition condition) {
    _waiting.push_back({std::move(task), point, std::move(condition)});
}

void Scheduler::Resume(WaitPoint point) {
    // Tasks that begin to wait during this turn stand behind the counted ones.
    auto waiting = _waiting.begin();
    for (std::size_t count = _waiting.size(); count > 0; --count) {
        if (waiting->point != point || !IsDue(*waiting)) {
            ++waiting;
            continue;
        }

        // Holding the pointer keeps the task alive once its entry is erased. The entry goes first
        // because the task may suspend again and append a new one, which leaves list iterators
        // valid.
        const std::shared_ptr<TaskState> task = waiting->task;
        waiting = _waiting.erase(waiting);
        Continue(*task);
    }
}

void Scheduler::StopAll(const Lifeline& owner) {
    for (const Waiting& waiting : _waiting) {
        StopChain(*waiting.task, owner);
    }
}

void Scheduler::Clear() {
    for (const Waiting& waiting : std::exchange(_waiting, {})) {
        Discard(*waiting.task);
    }
}

bool Scheduler::IsDue(const Waiting& waiting) {
    // The condition of an abandoned task is not called.
    if (waiting.task->IsAbandoned() || waiting.condition == nullptr) {
        return true;
    }

    try {
        return waiting.condition();
    } catch (...) {
        // A throwing condition counts as due, so Resume takes the task off the queue and passes it
        // to Continue with the error stored.
        waiting.task->error = std::current_exception();
        waiting.task->isStopped = true;
        return true;
    }
}

} // namespace engine
