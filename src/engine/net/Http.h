#pragma once

#include <string>

#include "engine/async/Task.h"

namespace engine {

struct HttpResponse {
    /// The whole answer arrived and its status is not an error.
    [[nodiscard]] bool Succeeded() const { return error.empty(); }

    int status = 0;
    std::string body;

    /// What went wrong; it never holds the address.
    std::string error;
};

/// Fetches an http or https address without holding up a frame. The time-out is in real seconds;
/// 0 leaves only the limit on connecting. The request is cancelled along with the task.
///
///     auto request = engine::HttpGet(this, address, TIMEOUT_SECONDS);
///     const engine::HttpResponse response = co_await request;
Task<HttpResponse> HttpGet(const Owner* owner, std::string address, float timeoutSeconds = 0);

/// The same, holding up the caller until it is over: for tools, never for a frame.
[[nodiscard]] HttpResponse HttpGetBlocking(const std::string& address, float timeoutSeconds = 0);

/// Makes any text safe to stand as one piece of an address.
[[nodiscard]] std::string PercentEncode(const std::string& text);

} // namespace engine
