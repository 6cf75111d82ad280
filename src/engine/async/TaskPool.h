#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// Threads for work that need not hold up a frame: `PerRun<TaskPool>()`. Nothing else in the engine
/// is safe to touch from them, so a job takes copies and returns its result.
class TaskPool {
public:
    TaskPool();

    /// Waits for the jobs that have begun, and drops the rest.
    ~TaskPool() = default;

    /// The future carries what the job throws. Dropping it never waits; the result is then lost.
    template <class Job>
    [[nodiscard]] auto Run(Job job) {
        using Result = std::invoke_result_t<Job>;

        const auto task = std::make_shared<std::packaged_task<Result()>>(std::move(job));
        std::future<Result> result = task->get_future();
        Enqueue([task] { (*task)(); });
        return result;
    }

private:
    void Enqueue(std::function<void()> job);
    void Work(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _hasWork;
    std::deque<std::function<void()>> _jobs;

    /// Last, so that they end before what they use.
    std::vector<std::jthread> _threads;
};

} // namespace engine
