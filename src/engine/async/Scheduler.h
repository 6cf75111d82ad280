#pragma once

#include <list>
#include <memory>

#include "engine/async/Wait.h"

namespace engine {

/// Holds the tasks that wait for a frame, resumes them in the order in which they began to wait
/// and disposes of the abandoned ones. A task that waits for another hangs on that one instead.
class Scheduler {
public:
    void Suspend(std::shared_ptr<TaskState> task, WaitPoint point, Wait::Condition condition);
    void Resume(WaitPoint point);
    void StopAll(const Lifeline& owner);
    void Clear();

private:
    struct Waiting {
        std::shared_ptr<TaskState> task;
        WaitPoint point;
        Wait::Condition condition;
    };

    [[nodiscard]] static bool IsDue(const Waiting& waiting);

    std::list<Waiting> _waiting;
};

} // namespace engine
