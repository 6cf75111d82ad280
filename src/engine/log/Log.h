#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Writes one line to standard error. Safe on any thread.
void Log(LogLevel level, std::string_view message);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Keeps lines below `level` off standard error; recorders still get them.
void SetLogThreshold(LogLevel level);

/// Collects the lines of a level and above for as long as it lives.
class LogRecorder {
public:
    explicit LogRecorder(LogLevel threshold = LogLevel::Info);
    ~LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    /// How many lines contain `text`.
    [[nodiscard]] int Count(std::string_view text) const;
    [[nodiscard]] std::vector<std::string> Errors() const;

private:
    friend void Log(LogLevel level, std::string_view message);

    struct Line {
        LogLevel level;
        std::string message;
    };

    LogLevel _threshold;
    std::vector<Line> _lines;
};

} // namespace engine
