#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "core/binding/ConfigAssetTypedGroup.h"
#include "devtools/sheets/CsvParser.h"
#include "engine/scene/Component.h"

namespace devtools {

/// What a page can fill: one config, or a table of them.
using ConfigAsset = std::variant<core::IDataBindable*, core::IConfigAssetGroup*>;

/// The base of the components that fill configs in memory from the rows of a page.
class SheetFiller : public engine::Component {
public:
    /// Logs the progress.
    bool debug = false;

    /// Members made for rows that their table lacks. They are not in the table: storing them is up
    /// to whoever writes it back.
    std::vector<std::unique_ptr<core::IDataBindable>> createdAssets;

protected:
    explicit SheetFiller(std::string logPrefix) : _logPrefix(std::move(logPrefix)) {}

    void LogProgress(std::string_view text) const;
    [[nodiscard]] std::optional<SpreadsheetPage> Parse(std::string_view csvContent) const;

    /// Every row goes to the table's member of its id, or to a new one.
    void FillSingleType(const SpreadsheetPage& page, core::IConfigAssetGroup* table);

    /// Every config takes the row of its id, if there is one.
    void FillDifferentTypes(const SpreadsheetPage& page,
                            const std::vector<ConfigAsset>& assets) const;

private:
    std::string _logPrefix;
};

} // namespace devtools
