#pragma once

#include <cstdint>

#include "core/analytics/IAnalyticsProvider.h"
#include "engine/scene/Event.h"

namespace core {

/// The local provider, `PerRun<AnalyticsJournal>()`: appends each event as a line of JSON to
/// analytics.jsonl in the data folder. Nothing leaves the device. A full journal becomes
/// analytics.jsonl.old, in place of the one before.
class AnalyticsJournal final : public IAnalyticsProvider {
public:
    static constexpr std::uintmax_t MAX_BYTES = 512 << 10;

    void StartAttribution(const std::string& developerKey) override;
    void Activate(const Activation& activation) override;
    void ReportEvent(std::string_view name, const engine::Json& parameters) override;

    /// Each line, whether or not there is a data folder to write it to.
    engine::Event<const std::string&> OnLine;

private:
    void Append(const std::string& path, const std::string& line);

    bool _isActive = false;
    bool _isFailing = false;
};

} // namespace core
