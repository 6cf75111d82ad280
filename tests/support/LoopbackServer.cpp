/*
 * Serves pages over HTTP from a thread of its own and lets a test run frames while it waits for
 * them. The constructor returns once the server is running, and pages can be added at any time
 * after that. Handlers and Serve share the page map under one mutex.
 */
#include "tests/support/LoopbackServer.h"

#include <atomic>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "engine/scene/Runtime.h"

namespace support {
namespace {

constexpr std::chrono::milliseconds POLL{5};
// 4000 polls of 5 ms make 20 seconds.
constexpr int MAX_POLLS = 4000;

} // namespace

struct LoopbackServer::State {
    void Answer(const httplib::Request& request, httplib::Response& response) {
        // Waits before taking the lock, as a hanging request would otherwise block Serve and every
        // other answer.
        while (request.path == "/hang" && !isStopping) {
            std::this_thread::sleep_for(POLL);
        }

        const std::scoped_lock lock(mutex);
        const auto page = pages.find(request.path);
        response.status = page != pages.end() ? page->second.status : 404;
        response.set_content(page != pages.end() ? page->second.body : "", "text/plain");
    }

    struct Page {
        std::string body;
        int status;
    };

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::atomic<bool> isStopping = false;
    std::mutex mutex;
    std::map<std::string, Page> pages;
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
    _state->server.Get(".*", std::bind_front(&State::Answer, _state.get()));
    _state->port = _state->server.bind_to_any_port("127.0.0.1");
    _state->thread = std::thread([this] { _state->server.listen_after_bind(); });

    // A failed bind leaves no positive port, and the wait is skipped.
    while (_state->port > 0 && !_state->server.is_running()) {
        std::this_thread::sleep_for(POLL);
    }
}

LoopbackServer::~LoopbackServer() {
    // The flag goes first to free hanging handlers, without which the join would never return.
    _state->isStopping = true;
    _state->server.stop();
    _state->thread.join();
}

std::string LoopbackServer::Serve(const std::string& path, std::string body, int status) {
    const std::scoped_lock lock(_state->mutex);
    _state->pages[path] = {std::move(body), status};
    return Host() + path;
}

std::string LoopbackServer::Host() const {
    return "http://127.0.0.1:" + std::to_string(_state->port);
}

bool RunInRealTimeUntil(const std::function<bool()>& isDone) {
    for (int poll = 0; poll < MAX_POLLS && !isDone(); ++poll) {
        std::this_thread::sleep_for(POLL);
        engine::Runtime::Current().RunFrame(std::chrono::duration<double>(POLL).count());
    }
    return isDone();
}

} // namespace support
