/*
 * Matches the rows of a parsed page to configs by id and binds each match. The two fill methods
 * run in opposite directions: FillSingleType walks the rows and makes a config where the table has
 * none, while FillDifferentTypes walks the configs and passes over rows that match none. Both bind
 * through the same helper, which also reports what a config refuses.
 */
#include "devtools/sheets/SheetFiller.h"

#include <map>

namespace devtools {
namespace {

using core::IDataBindable;

std::map<std::string, IDataBindable*> MembersById(core::IConfigAssetGroup& table) {
    std::map<std::string, IDataBindable*> members;
    for (IDataBindable* member : table.Bindables()) {
        // emplace leaves the map alone when the id is already there, so its false result marks a
        // duplicate. FillSingleType builds this map before its loop, so a duplicate stops it
        // before a row is bound.
        if (!members.emplace(member->Id(), member).second) {
            throw SheetError(fmt::format("The table has two members \"{}\"", member->Id()));
        }
    }
    return members;
}

std::vector<IDataBindable*> Gather(const std::vector<ConfigAsset>& assets) {
    std::vector<IDataBindable*> configs;
    for (const ConfigAsset& asset : assets) {
        if (auto* const* table = std::get_if<core::IConfigAssetGroup*>(&asset)) {
            std::ranges::copy((*table)->Bindables(), std::back_inserter(configs));
        } else {
            configs.push_back(std::get<IDataBindable*>(asset));
        }
    }
    return configs;
}

/// Binds the row, and reports under its line what the game would refuse in the config.
void Fill(IDataBindable& config, const core::SpreadsheetLine& row) {
    config.Parse(row);
    // Asked after Parse, so the config judges the values it has just taken from the row.
    if (const std::optional<std::string> refusal = config.Refusal()) {
        core::DataBinder::ReportRow(row, *refusal);
    }
}

} // namespace

void SheetFiller::LogProgress(std::string_view text) const {
    if (debug) {
        engine::LogInfo("{}. {}", _logPrefix, text);
    }
}

std::optional<SpreadsheetPage> SheetFiller::Parse(std::string_view csvContent) const {
    std::optional<SpreadsheetPage> page = CsvParser::ParseCsv(csvContent);
    if (page) {
        LogProgress(fmt::format("Parsed CSV data into page count = {}", page->rows.size()));
    }
    return page;
}

void SheetFiller::FillSingleType(const SpreadsheetPage& page, core::IConfigAssetGroup* table) {
    auto* typedTable = dynamic_cast<core::IConfigAssetTypedGroup*>(table);
    // A null `table` ends up here too, since dynamic_cast of null gives null.
    if (typedTable == nullptr) {
        engine::LogError("Wrong SO type");
        return;
    }

    const auto members = MembersById(*typedTable);
    for (const auto& [id, line] : page.rows) {
        if (const auto member = members.find(id); member != members.end()) {
            LogProgress("Updating asset with key: " + id);
            Fill(*member->second, line);
            continue;
        }

        LogProgress("Missing asset for key: " + id + ", creating new one.");
        // createdAssets owns the new config before it is filled. The reference is to the config
        // and not to the vector's slot, so it stays valid when the vector grows.
        IDataBindable& created = *createdAssets.emplace_back(typedTable->CreateSubAsset());
        // The cells in `line` leave out the id, so it has to be set separately.
        created.SetId(id);
        Fill(created, line);
    }
}

void SheetFiller::FillDifferentTypes(const SpreadsheetPage& page,
                                     const std::vector<ConfigAsset>& assets) const {
    const std::vector<IDataBindable*> configs = Gather(assets);
    LogProgress(fmt::format("Found {} objects to update", configs.size()));

    // Configs that share an id all take the same row.
    for (IDataBindable* config : configs) {
        if (const core::SpreadsheetLine* line = page.Find(config->Id())) {
            Fill(*config, *line);
        } else {
            LogProgress("No remote data for key => " + config->Id());
        }
    }
}

} // namespace devtools
