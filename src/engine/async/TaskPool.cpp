/*
 * Runs queued jobs on a few threads, which take them in order from one locked queue.
 */
#include "engine/async/TaskPool.h"

namespace engine {
namespace {

constexpr int THREAD_COUNT = 2;

} // namespace

TaskPool::TaskPool() {
    for (int i = 0; i < THREAD_COUNT; ++i) {
        _threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
}

void TaskPool::Enqueue(std::function<void()> job) {
    const std::scoped_lock lock(_mutex);
    _jobs.push_back(std::move(job));
    _hasWork.notify_one();
}

void TaskPool::Work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // A stop request also ends the wait, so the second test is what drops jobs still queued.
    while (_hasWork.wait(lock, stop, [this] { return !_jobs.empty(); }) && !stop.stop_requested()) {
        const std::function<void()> job = std::move(_jobs.front());
        _jobs.pop_front();

        // Other threads can queue and take jobs meanwhile.
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace engine
