/*
 * Parses the whole text before filling, so a page that fails to parse changes no config.
 */
#include "devtools/sheets/SpreadSheetParsers.h"

namespace devtools {

void ISpreadSheetParser::ParseAndFill(std::string_view csvContent) {
    LogProgress("Parsing CSV content...");
    if (const std::optional<SpreadsheetPage> page = Parse(csvContent)) {
        Fill(*page);
    }
}

} // namespace devtools
