/*
 * Turns each event into one line of JSON, appends it to a local file and passes it to OnLine.
 * Events are dropped until Activate allows sending.
 */
#include "core/analytics/AnalyticsJournal.h"

#include <filesystem>
#include <fstream>

#include "engine/log/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/storage/DataFolder.h"

namespace core {

IAnalyticsProvider& IAnalyticsProvider::Current() {
    return engine::PerRun<AnalyticsJournal>();
}

void AnalyticsJournal::StartAttribution(const std::string&) {
    engine::LogInfo("Attribution started; events stay on this device");
}

void AnalyticsJournal::Activate(const Activation& activation) {
    _isActive = activation.dataSending;
}

void AnalyticsJournal::ReportEvent(std::string_view name, const engine::Json& parameters) {
    if (!_isActive) {
        return;
    }

    const std::string line =
        engine::Json::Object().Set("event", name).Set("parameters", parameters).Compact();
    if (const auto path = engine::PerRun<engine::DataFolder>().File("analytics.jsonl")) {
        Append(*path, line);
    }
    OnLine.Invoke(line);
}

void AnalyticsJournal::Append(const std::string& path, const std::string& line) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // A missing file sets the error and skips the renaming. The line break is not in the sum, so
    // reaching the limit exactly already counts as full.
    if (!error && size + line.size() >= MAX_BYTES) {
        std::filesystem::rename(path, path + ".old", error);
    }

    std::ofstream file(path, std::ios::app);
    // Flushed here so that a failed write shows in the check below.
    file << line << '\n' << std::flush;

    // Warns once for a run of failures; a write that succeeds arms the warning again.
    if (!file && !_isFailing) {
        engine::LogWarning("Cannot write to {}", path);
    }
    _isFailing = !file;
}

} // namespace core
