#pragma once

#include "devtools/sheets/CsvDataDownloader.h"
#include "devtools/sheets/SheetFiller.h"

namespace devtools {

/// assets/config/spreadsheet.json
struct SpreadsheetSettings {
    /// The service that publishes the pages, reached over HTTPS unless it names its own scheme.
    std::string host;
};
BOOST_DESCRIBE_STRUCT(SpreadsheetSettings, (), (host))

/// Downloads one published page of a spreadsheet and fills configs, in memory, from its rows.
class SpreadsheetSyncer final : public SheetFiller {
public:
    SpreadsheetSyncer() : SheetFiller("DataSync") {}

    /// Ends when the page has been filled in, or an error logged.
    engine::Task<> Download();

    /// Throws SheetError when no host is set.
    [[nodiscard]] std::string GetUrl() const;

    std::string sheetId;
    std::string pageId;

    /// Downloads on the first frame.
    bool autoStart = false;

    /// Fills `dataToUpdateGroup`, a table that can make new members, instead of `dataToUpdate`.
    bool isSingleType = false;
    std::vector<ConfigAsset> dataToUpdate;
    core::IConfigAssetGroup* dataToUpdateGroup = nullptr;

private:
    void OnFirstFrame() override;
    void Fill(const std::string& csvContent);

    std::unique_ptr<IDataDownloader> _downloader = std::make_unique<CsvDataDownloader>();
};

/// Runs several syncers side by side.
class SyncerCallerEditor final : public engine::Component {
public:
    void Download();

    std::vector<engine::Handle<SpreadsheetSyncer>> list;
};

} // namespace devtools
