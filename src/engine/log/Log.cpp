/*
 * Sends each line to standard error and to the recorders alive at that moment. One Journal for the
 * process holds the console logger, the recorder list and a mutex. Log takes that mutex, as do a
 * recorder's constructor, destructor and readers, so a recorder can come, go or be read while
 * other threads log.
 */
#include "engine/log/Log.h"

#include <algorithm>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine {
namespace {

/// Standard error belongs to the process, so the log outlives any one run of the game.
struct Journal {
    // The level is padded to 7 characters, the length of "warning", so that messages line up.
    Journal() { console.set_pattern("%T.%e %^%-7l%$ %v"); }

    std::mutex mutex;
    // The sink does no locking of its own; Log holds the mutex while it writes.
    spdlog::logger console{"", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    // Not owned: recorders add and remove themselves.
    std::vector<LogRecorder*> recorders;
};

Journal& TheJournal() {
    static Journal journal;
    return journal;
}

spdlog::level::level_enum ConsoleLevel(LogLevel level) {
    // Indexed by the value of LogLevel, so the order must match that enum.
    constexpr spdlog::level::level_enum LEVELS[] = {spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err};
    return LEVELS[static_cast<int>(level)];
}

} // namespace

void Log(LogLevel level, std::string_view message) {
    Journal& journal = TheJournal();
    const std::scoped_lock lock(journal.mutex);

    journal.console.log(ConsoleLevel(level), message);
    for (LogRecorder* recorder : journal.recorders) {
        if (level >= recorder->_threshold) {
            recorder->_lines.push_back({level, std::string(message)});
        }
    }
}

void SetLogThreshold(LogLevel level) {
    TheJournal().console.set_level(ConsoleLevel(level));
}

LogRecorder::LogRecorder(LogLevel threshold) : _threshold(threshold) {
    const std::scoped_lock lock(TheJournal().mutex);
    TheJournal().recorders.push_back(this);
}

LogRecorder::~LogRecorder() {
    const std::scoped_lock lock(TheJournal().mutex);
    // Log writes through the stored pointer, so it must be gone before the recorder's lines are
    // destroyed.
    std::erase(TheJournal().recorders, this);
}

int LogRecorder::Count(std::string_view text) const {
    const std::scoped_lock lock(TheJournal().mutex);
    return static_cast<int>(std::ranges::count_if(
        _lines, [text](const Line& line) { return line.message.find(text) != std::string::npos; }));
}

std::vector<std::string> LogRecorder::Errors() const {
    const std::scoped_lock lock(TheJournal().mutex);
    std::vector<std::string> errors;
    for (const Line& line : _lines) {
        if (line.level == LogLevel::Error) {
            errors.push_back(line.message);
        }
    }
    return errors;
}

} // namespace engine
