/*
 * Fills config tables from a spreadsheet page, read from a CSV file or downloaded, and edits the
 * changed values into their JSON files. Sync opens the table's files as OpenFiles, which tie each
 * live config to the text and values it started with. A filler changes the live configs in memory,
 * and Sync stores the rows it created once the log shows no errors. WriteChanged then compares
 * each config with its first state and replaces the files that differ.
 */
#include "tools/sheet_sync/SheetSync.h"

#include <filesystem>
#include <fstream>
#include <optional>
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
#include "tools/sheet_sync/JsonEdit.h"

namespace sheet_sync {
namespace {

using devtools::SheetError;

constexpr std::chrono::duration<double> POLL_INTERVAL{0.01};

/// Its bytes, whole.
std::string ReadFile(const std::string& path) {
    // Binary mode keeps line endings as they are on disk, so an edit does not change lines it has
    // no business with.
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw SheetError("Cannot read " + path);
    }

    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// A config file that is being edited in memory.
struct OpenFile {
    std::string name;
    std::string path;
    devtools::ConfigAsset asset;

    /// The config as it now stands.
    std::function<engine::Json()> json;

    /// The config that a text holds, read as the game reads it, which throws when the game would
    /// refuse it.
    std::function<engine::Json(const std::string&)> read;

    /// The file and its config as they were opened.
    std::string text;
    engine::Json before;
};

template <class Config>
OpenFile Open(const std::string& name) {
    Config& config = engine::EditConfig<Config>(name);
    // Refers to the live config, so each call gives its values at that moment: Open takes `before`
    // with it, and EditedText calls it again after the fill. The config must outlive the OpenFile.
    const auto json = [&config] { return engine::Serialize(config, engine::JsonDialect::Config); };
    const auto read = [name](const std::string& text) {
        // A fresh Config, so that checking a text leaves the live one alone.
        Config reread;
        engine::Deserialize(
            engine::JsonReader(engine::Json::Parse(text), engine::JsonDialect::Config, name),
            reread);
        return engine::Serialize(reread, engine::JsonDialect::Config);
    };

    const std::string path = engine::AssetPath("config/" + name + ".json");
    return {name, path, &config, json, read, ReadFile(path), json()};
}

std::string ProjectFile(const Request& request) {
    // Without slashes and dots the id cannot lead out of the projects folder. For pebble and races
    // the result is projects/pebble/races, from which Open makes
    // config/projects/pebble/races.json.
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

    // Any other name means the upgrades, which have one file for each listed project.
    std::vector<OpenFile> files;
    for (const auto& project :
         engine::LoadConfig<game::CarUpgradesGroup>(game::CarUpgradesGroup::FILE).List()) {
        files.push_back(Open<game::CarUpgradeConfig>(project.Name()));
    }
    return files;
}

/// The one table of `files` if it can take new rows, else null.
core::IConfigAssetTypedGroup* GrowingTable(const std::vector<OpenFile>& files) {
    // `files` must not be empty. A config that is not a group gives null here, and a group that is
    // not typed gives null in the cast.
    auto* const* table = std::get_if<core::IConfigAssetGroup*>(&files.front().asset);
    return table != nullptr ? dynamic_cast<core::IConfigAssetTypedGroup*>(*table) : nullptr;
}

std::vector<devtools::ConfigAsset> AssetsOf(const std::vector<OpenFile>& files) {
    std::vector<devtools::ConfigAsset> assets;
    std::ranges::transform(files, std::back_inserter(assets), &OpenFile::asset);
    return assets;
}

devtools::SheetFiller& FillFromFile(const std::vector<OpenFile>& files, const std::string& path) {
    const auto fill = [&path]<class Parser>(Parser& parser, auto target) -> devtools::SheetFiller& {
        parser.debug = true;
        parser.dataToUpdate = std::move(target);
        parser.ParseAndFill(ReadFile(path));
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

    // Each pass waits 10 ms and advances the runtime by the same 0.01 s until the download ends,
    // with no time limit here. How it ended is not looked at: Sync goes by the errors in the log.
    for (const engine::Task<> download = syncer.Download(); download.IsRunning();) {
        std::this_thread::sleep_for(POLL_INTERVAL);
        engine::Runtime::Current().RunFrame(POLL_INTERVAL.count());
    }
    return syncer;
}

/// The file's text with the values that the page changed, or none when it changed nothing.
std::optional<std::string> EditedText(const OpenFile& file) {
    const engine::Json after = file.json();
    if (after.Compact() == file.before.Compact()) {
        return std::nullopt;
    }

    std::string text = EditJsonText(file.text, file.before, after);
    // Runs before anything is written, so a text that the game would refuse or read differently
    // stops the whole sync.
    if (file.read(text).Compact() != after.Compact()) {
        throw SheetError("The edited " + file.path + " would not read back as the page has it");
    }
    return text;
}

/// Every text is on disk beside its file before the first file is replaced.
std::vector<std::string> WriteChanged(const std::vector<OpenFile>& files) {
    std::map<std::string, std::string> texts;
    for (const OpenFile& file : files) {
        if (std::optional<std::string> text = EditedText(file)) {
            texts[file.path] = std::move(*text);
        }
    }

    for (const auto& [path, text] : texts) {
        // The flush makes a failed write show in the stream's state, and the temporary stream is
        // closed before the body removes files.
        if (!(std::ofstream(path + ".new", std::ios::binary) << text << std::flush)) {
            std::error_code ignored;
            // Includes texts not yet written, for which remove does nothing. The error code keeps
            // a failed removal from replacing the SheetError.
            for (const auto& written : texts) {
                std::filesystem::remove(written.first + ".new", ignored);
            }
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
    // Throws when both sources are complete or neither is: a CSV with both ids gives false ==
    // false, and nothing at all gives true == true.
    if (request.csvFile.empty() == (request.sheetId.empty() || request.pageId.empty())) {
        throw SheetError("Give either --csv, or --sheet and --page");
    }

    // Starts before the files are opened and filled, so that errors logged on the way are there
    // for the check below.
    engine::LogRecorder log(engine::LogLevel::Error);
    engine::Runtime runtime;
    const std::vector<OpenFile> files = OpenTable(request);

    devtools::SheetFiller& filler = request.csvFile.empty() ? FillFromWeb(files, request)
                                                            : FillFromFile(files, request.csvFile);
    if (const std::vector<std::string> errors = log.Errors(); !errors.empty()) {
        throw SheetError(fmt::format("Nothing was changed:\n{}", fmt::join(errors, "\n")));
    }

    // Must come before WriteChanged, which sees new rows only once they are in the live table.
    for (auto& row : filler.createdAssets) {
        GrowingTable(files)->Store(std::move(row));
    }
    return WriteChanged(files);
}

} // namespace sheet_sync
