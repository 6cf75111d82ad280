#pragma once

#include <functional>
#include <memory>
#include <string>

namespace support {

/// An HTTP server on 127.0.0.1 for as long as it lives. An unknown path answers 404.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    /// Makes a path, whatever its query, answer with `body`. Returns its address.
    std::string Serve(const std::string& path, std::string body, int status = 200);

    /// "http://127.0.0.1:PORT"
    [[nodiscard]] std::string Host() const;

    /// An address that takes requests and never answers.
    [[nodiscard]] std::string HangingAddress() const { return Host() + "/hang"; }

    /// An address at which nothing listens.
    [[nodiscard]] static std::string DeadAddress() { return "http://127.0.0.1:1/"; }

private:
    struct State;
    std::unique_ptr<State> _state;
};

/// Runs frames in step with real time, which requests follow, until `isDone` holds. False when it
/// has not after 20 seconds.
[[nodiscard]] bool RunInRealTimeUntil(const std::function<bool()>& isDone);

} // namespace support
