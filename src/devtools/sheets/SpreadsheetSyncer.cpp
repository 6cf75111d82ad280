/*
 * Builds the address of a published page from the config and two ids, downloads it as CSV and
 * fills configs from the result. The downloader's success callback leads to Fill, which parses the
 * text and picks the target by isSingleType; the error callback only logs.
 */
#include "devtools/sheets/SpreadsheetSyncer.h"

#include "engine/assets/Config.h"
#include "engine/net/Http.h"

namespace devtools {
namespace {

// The fields are scheme, host, sheet id and page id, in that order. The slash after the host is
// part of the template, so the host is given without one.
constexpr const char* URL_TEMPLATE = "{}{}/spreadsheets/d/{}/pub?gid={}&single=true&output=csv";

} // namespace

engine::Task<> SpreadsheetSyncer::Download() {
    const std::string url = GetUrl();
    LogProgress("Downloading..." + url);

    auto download = _downloader->Download(
        url, [this](const std::string& csvContent) { Fill(csvContent); },
        [](const std::string& error) { engine::LogError("Error downloading CSV: {}", error); });
    co_await download;
}

std::string SpreadsheetSyncer::GetUrl() const {
    const std::string& host = engine::LoadConfig<SpreadsheetSettings>("spreadsheet").host;
    if (host.empty()) {
        throw SheetError("No \"host\" is set in config/spreadsheet.json");
    }

    // A bare host gets HTTPS, while one that contains "://" is used with its own scheme.
    const char* scheme = host.find("://") == std::string::npos ? "https://" : "";
    return fmt::format(URL_TEMPLATE, scheme, host, engine::PercentEncode(sheetId),
                       engine::PercentEncode(pageId));
}

void SpreadsheetSyncer::OnFirstFrame() {
    if (autoStart) {
        Download();
    }
}

void SpreadsheetSyncer::Fill(const std::string& csvContent) {
    LogProgress("Success downloaded CSV data");
    const std::optional<SpreadsheetPage> page = Parse(csvContent);
    if (!page) {
        return;
    }

    if (isSingleType) {
        FillSingleType(*page, dataToUpdateGroup);
    } else {
        FillDifferentTypes(*page, dataToUpdate);
    }
}

void SyncerCallerEditor::Download() {
    if (list.empty()) {
        engine::LogInfo("Don't have any syncer in list. Skip call");
    }

    // Nothing is awaited here, so no syncer waits for the page of the one before.
    for (const auto& syncer : list) {
        syncer->Download();
    }
}

} // namespace devtools
