#include "tools/sheet_sync/SheetSync.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <fmt/format.h>

#include "devtools/sheets/SpreadSheetParsers.h"
#include "devtools/sheets/SpreadsheetSyncer.h"
#include "engine/assets/AssetFiles.h"
#include "engine/assets/Config.h"
#include "engine/scene/SceneObject.h"
#include "game/chests/ChestData.h"
#include "game/idle/CarUpgradeConfig.h"
#include "game/race/RaceLevelConfig.h"
#include "game/tuning/TuningConfig.h"

namespace sheet_sync {
namespace {

using devtools::SheetError;

constexpr std::chrono::duration<double> POLL_INTERVAL{0.01};

/// A config file that is being edited in memory.
struct OpenFile {
    std::string name;
    devtools::ConfigAsset asset;

    /// Throws when the game would refuse the config as it now stands.
    std::function<std::string()> text;
    std::string textBefore;
};

template <class Config>
OpenFile Open(const std::string& name) {
    Config& config = engine::EditConfig<Config>(name);
    const auto text = [name, &config] {
        const engine::Json json = engine::Serialize(config, engine::JsonDialect::Config);
        Config reread;
        engine::Deserialize(engine::JsonReader(json, engine::JsonDialect::Config, name), reread);
        return engine::ConfigText(config);
    };
    return {name, &config, text, text()};
}

std::string ProjectFile(const Request& request) {
    if (request.project.empty() || request.project.find_first_of("/.") != std::string::npos) {
        throw SheetError("This table needs --project with the id of a car, such as pebble");
    }
    return "projects/" + request.project + "/" + request.table;
}

std::vector<OpenFile> OpenTable(const Request& request) {
    if (request.table == "chests") {
        return {Open<game::ChestsConfigAssets>(game::ChestsConfigAssets::FILE)};
    }
    if (request.table == "races") {
        return {Open<game::RaceLevelConfigGroup>(ProjectFile(request))};
    }
    if (request.table == "tuning") {
        return {Open<game::TuningConfig>(ProjectFile(request))};
    }

    std::vector<OpenFile> files;
    for (const auto& project :
         engine::LoadConfig<game::CarUpgradesGroup>(game::CarUpgradesGroup::FILE).List()) {
        files.push_back(Open<game::CarUpgradeConfig>(project.Name()));
    }
    return files;
}

/// The one table of `files` if it can take new rows, else null.
core::IConfigAssetTypedGroup* GrowingTable(const std::vector<OpenFile>& files) {
    auto* const* table = std::get_if<core::IConfigAssetGroup*>(&files.front().asset);
    return table != nullptr ? dynamic_cast<core::IConfigAssetTypedGroup*>(*table) : nullptr;
}

std::vector<devtools::ConfigAsset> AssetsOf(const std::vector<OpenFile>& files) {
    std::vector<devtools::ConfigAsset> assets;
    std::ranges::transform(files, std::back_inserter(assets), &OpenFile::asset);
    return assets;
}

std::string ReadPage(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw SheetError("Cannot read " + path);
    }

    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

devtools::SheetFiller& FillFromFile(const std::vector<OpenFile>& files, const std::string& path) {
    const auto fill = [&path]<class Parser>(Parser& parser, auto target) -> devtools::SheetFiller& {
        parser.debug = true;
        parser.dataToUpdate = std::move(target);
        parser.ParseAndFill(ReadPage(path));
        return parser;
    };

    engine::SceneObject& object = engine::SceneObject::Create("Parser");
    if (core::IConfigAssetTypedGroup* table = GrowingTable(files)) {
        return fill(object.Add<devtools::SpreadSheetPageParser>(), table);
    }
    return fill(object.Add<devtools::SpreadSheetLinesParser>(), AssetsOf(files));
}

devtools::SheetFiller& FillFromWeb(const std::vector<OpenFile>& files, const Request& request) {
    auto& syncer = engine::SceneObject::Create("Syncer").Add<devtools::SpreadsheetSyncer>();
    syncer.debug = true;
    syncer.sheetId = request.sheetId;
    syncer.pageId = request.pageId;
    syncer.dataToUpdate = AssetsOf(files);
    syncer.dataToUpdateGroup = GrowingTable(files);
    syncer.isSingleType = syncer.dataToUpdateGroup != nullptr;

    for (const engine::Task<> download = syncer.Download(); download.IsRunning();) {
        std::this_thread::sleep_for(POLL_INTERVAL);
        engine::Runtime::Current().RunFrame(POLL_INTERVAL.count());
    }
    return syncer;
}

/// Every text is on disk beside its file before the first file is replaced.
std::vector<std::string> WriteChanged(const std::vector<OpenFile>& files) {
    std::map<std::string, std::string> texts;
    for (const OpenFile& file : files) {
        if (std::string text = file.text(); text != file.textBefore) {
            texts[engine::AssetPath("config/" + file.name + ".json")] = std::move(text);
        }
    }

    for (const auto& [path, text] : texts) {
        if (!(std::ofstream(path + ".new", std::ios::binary) << text << std::flush)) {
            throw SheetError("Cannot write beside " + path);
        }
    }

    std::vector<std::string> written;
    for (const auto& [path, text] : texts) {
        std::filesystem::rename(path + ".new", path);
        written.push_back(path);
    }
    return written;
}

} // namespace

std::vector<std::string> Tables() {
    return {"upgrades", "chests", "races", "tuning"};
}

std::vector<std::string> Sync(const Request& request) {
    if (request.csvFile.empty() == (request.sheetId.empty() || request.pageId.empty())) {
        throw SheetError("Give either --csv, or --sheet and --page");
    }

    engine::LogRecorder log(engine::LogLevel::Error);
    engine::Runtime runtime;
    const std::vector<OpenFile> files = OpenTable(request);

    devtools::SheetFiller& filler = request.csvFile.empty() ? FillFromWeb(files, request)
                                                            : FillFromFile(files, request.csvFile);
    if (const std::vector<std::string> errors = log.Errors(); !errors.empty()) {
        throw SheetError(fmt::format("Nothing was changed:\n{}", fmt::join(errors, "\n")));
    }

    for (auto& row : filler.createdAssets) {
        GrowingTable(files)->Store(std::move(row));
    }
    return WriteChanged(files);
}

} // namespace sheet_sync
