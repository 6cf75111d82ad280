#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/binding/SpreadsheetLine.h"

namespace devtools {

/// The rows of a page in the order of the file, each under the id in its first cell.
struct SpreadsheetPage {
    struct Row {
        std::string id;
        core::SpreadsheetLine line;
    };

    /// Null when no row has this id.
    [[nodiscard]] const core::SpreadsheetLine* Find(std::string_view id) const;

    std::vector<Row> rows;
};

/// A page, or a table that it is meant for, cannot be used as it is.
class SheetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace CsvParser {

/// The first line names the columns; when it is empty an error is logged and there is no page.
/// A line of blank cells is skipped. Throws SheetError, naming the line, for a row without an id,
/// a repeated id, a row longer than the header and an unclosed quote.
[[nodiscard]] std::optional<SpreadsheetPage> ParseCsv(std::string_view csvContent);

/// Cells are not trimmed. Inside quotes a comma is text and a doubled quote is one quote.
[[nodiscard]] std::vector<std::string> ParseCsvLine(std::string_view line);

} // namespace CsvParser
} // namespace devtools
