/*
 * Fetches an address with libcurl, either on a thread of its own or on the caller's. `Fetch` does
 * the blocking work for both ways. The awaited way starts it through the run's `Fetchers` and
 * looks once a frame for the answer in a shared `Transfer`. The thread holds that `Transfer` only
 * weakly, so dropping the task is what cancels the request.
 */
#include "engine/net/Http.h"

#include <atomic>
#include <future>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/async/Wait.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {

constexpr long MAX_REDIRECTS = 10;
constexpr long FIRST_ERROR_STATUS = 400;
constexpr std::size_t MAX_BODY_BYTES = 32 << 20;

/// What a task shares with the thread that fetches for it.
struct Transfer {
    HttpResponse response;
    std::atomic<bool> isDone = false;
};

/// Says whether nobody waits for the answer any more.
using IsAbandoned = std::function<bool()>;

// Curl takes any return other than `count` as a failed write and ends the transfer. This happens
// once the body passes 32 << 20 = 33554432 bytes.
std::size_t Append(char* bytes, std::size_t, std::size_t count, std::string* body) {
    body->append(bytes, count);
    return body->size() <= MAX_BODY_BYTES ? count : 0;
}

// Curl calls this regularly during a transfer, and a result other than 0 aborts it.
int AbortIfAbandoned(IsAbandoned* isAbandoned, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return (*isAbandoned)() ? 1 : 0;
}

HttpResponse Fetch(const std::string& address, float timeoutSeconds, IsAbandoned isAbandoned) {
    const std::unique_ptr<CURL, void (*)(CURL*)> request(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = request.get();

    HttpResponse response;
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    // Keeps curl from using signals for time-outs, which would be unsound with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, std::lround(timeoutSeconds * 1000));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, AbortIfAbandoned);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &isAbandoned);

    const CURLcode result = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);

    // A failed transfer may have a status too, so curl's own error goes first. A 404 that arrives
    // whole keeps its body and gets "HTTP status 404".
    if (result != CURLE_OK) {
        response.error = curl_easy_strerror(result);
    } else if (status >= FIRST_ERROR_STATUS) {
        response.error = fmt::format("HTTP status {}", status);
    }
    return response;
}

/// The run's request threads. Certificates and name look-ups are too slow for the frame's thread.
class Fetchers {
public:
    Fetchers() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~Fetchers() { _isClosing = true; }

    void Start(const std::string& address, float timeoutSeconds, std::weak_ptr<Transfer> transfer) {
        // Drops finished requests without blocking. Erasing an unfinished one would wait for its
        // thread.
        std::erase_if(_running, [](const std::future<void>& fetch) {
            return fetch.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });

        _running.push_back(std::async(std::launch::async, [=, this] {
            const auto isAbandoned = [&] { return _isClosing || transfer.expired(); };
            HttpResponse response = Fetch(address, timeoutSeconds, isAbandoned);
            // The lock keeps the `Transfer` alive while it is written, even if the task ends
            // meanwhile.
            if (const auto waiting = transfer.lock()) {
                waiting->response = std::move(response);
                // Set last: the waiting task reads the response as soon as it sees this.
                waiting->isDone = true;
            }
        }));
    }

private:
    // Declared before `_running` to outlive it: destroying the futures waits for threads that
    // still read this flag.
    std::atomic<bool> _isClosing = false;
    std::vector<std::future<void>> _running;
};

} // namespace

Task<HttpResponse> HttpGet(const Owner*, std::string address, float timeoutSeconds) {
    const auto transfer = std::make_shared<Transfer>();
    PerRun<Fetchers>().Start(address, timeoutSeconds, transfer);

    while (!transfer->isDone) {
        co_await NextFrame();
    }
    co_return std::move(transfer->response);
}

HttpResponse HttpGetBlocking(const std::string& address, float timeoutSeconds) {
    return Fetch(address, timeoutSeconds, [] { return false; });
}

std::string PercentEncode(const std::string& text) {
    const std::unique_ptr<char, void (*)(void*)> encoded(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
    return encoded.get();
}

} // namespace engine
