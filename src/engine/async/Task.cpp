/*
 * Carries a coroutine's shared state through waiting, stopping, failing and finishing. An awaited
 * task owns its waiters, while a waiter refers back only weakly, so the two never keep each other
 * alive.
 */
#include "engine/async/Task.h"

#include <utility>

#include "engine/async/Scheduler.h"
#include "engine/scene/Runtime.h"

namespace engine {

TaskState::~TaskState() {
    ReportError();
}

void TaskState::Stop() {
    isStopped = true;

    const auto inner = awaited.lock();
    // Stopping runs down the chain of awaited tasks, but a task of another owner runs on.
    if (inner != nullptr && inner->owner == owner) {
        inner->Stop();
    }
}

void TaskState::Await(const std::shared_ptr<TaskState>& other) {
    awaited = other;
    if (other->IsRunning()) {
        other->waiters.push_back(shared_from_this());
        return;
    }

    // The other task will never finish; the scheduler disposes of this one at its next turn.
    isStopped = true;
    PerRun<Scheduler>().Suspend(shared_from_this(), WaitPoint::Frame, nullptr);
}

void TaskState::RethrowError() {
    if (error) {
        isErrorSeen = true;
        std::rethrow_exception(error);
    }
}

void TaskState::ReportError() {
    if (error && !std::exchange(isErrorSeen, true)) {
        Runtime::Current().Report(error, "A task of " + TypeName(*ownerType));
    }
}

TaskPromiseBase::TaskPromiseBase(const Owner& owner) : state(std::make_shared<TaskState>()) {
    state->owner = owner.Life();
    state->ownerType = &typeid(owner);
}

// Not suspending here destroys the coroutine frame at once; from then on only the state remains,
// and its handle is dangling.
std::suspend_never TaskPromiseBase::final_suspend() noexcept {
    state->isFinished = true;
    return {};
}

} // namespace engine
