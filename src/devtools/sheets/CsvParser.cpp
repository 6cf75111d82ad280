/*
 * Turns CSV text into rows that can be looked up by id. ParseCsv takes lines off the front of the
 * text, splits each into cells and adds them as a row, while OnLine puts the line number in front
 * of a SheetError. The page stays local until the end, so an error hands out no partial page.
 */
#include "devtools/sheets/CsvParser.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace devtools {
namespace {

/// Removes the first line, with its line break, from `text` and returns it.
std::string_view TakeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    text.remove_prefix(line.size());
    // "\r\n" is tested first, because taking "\r" alone would leave an empty line behind and shift
    // the later line numbers. The last line may have no break, and then nothing more is removed.
    text.remove_prefix(text.starts_with("\r\n") ? 2 : std::min<std::size_t>(text.size(), 1));
    return line;
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

/// A line of nothing but blanks and commas is no row.
void AddRow(SpreadsheetPage& page, const std::vector<std::string>& columns,
            const std::vector<std::string>& cells, int lineNumber) {
    // Comes before the id check, so ",," is skipped rather than refused for its lack of an id.
    if (std::ranges::all_of(cells, IsBlank)) {
        return;
    }

    const std::string& id = cells.front();
    if (IsBlank(id)) {
        throw SheetError("the row has no id");
    }
    if (page.Find(id) != nullptr) {
        throw SheetError(fmt::format("the row id \"{}\" is repeated", id));
    }
    if (cells.size() > columns.size()) {
        throw SheetError(fmt::format("the row \"{}\" has {} cells, but there are {} columns", id,
                                     cells.size(), columns.size()));
    }

    core::SpreadsheetLine line{.line = lineNumber};
    // Starts at 1, as cell 0 is the id. A short row leaves its last columns unset: with the
    // columns id,price,name the row "dart,100" sets price only.
    for (std::size_t i = 1; i < cells.size(); ++i) {
        line.Set(columns[i], cells[i]);
    }
    page.rows.push_back({id, std::move(line)});
}

/// Runs `step`, and puts the line in front of the error that it throws.
template <class Step>
auto OnLine(int lineNumber, Step step) {
    try {
        return step();
    } catch (const SheetError& error) {
        throw SheetError(fmt::format("Line {}: {}", lineNumber, error.what()));
    }
}

} // namespace

const core::SpreadsheetLine* SpreadsheetPage::Find(std::string_view id) const {
    const auto row = std::ranges::find(rows, id, &Row::id);
    return row != rows.end() ? &row->line : nullptr;
}

std::optional<SpreadsheetPage> CsvParser::ParseCsv(std::string_view csvContent) {
    SpreadsheetPage page;
    if (csvContent.empty()) {
        return page;
    }

    const std::string_view header = TakeLine(csvContent);
    if (header.empty()) {
        engine::LogError("Line 1: Missed csv keys");
        return std::nullopt;
    }

    const std::vector<std::string> columns = OnLine(1, [header] { return ParseCsvLine(header); });
    for (int lineNumber = 2; !csvContent.empty(); ++lineNumber) {
        const std::string_view line = TakeLine(csvContent);
        OnLine(lineNumber, [&] { AddRow(page, columns, ParseCsvLine(line), lineNumber); });
    }
    return page;
}

std::vector<std::string> CsvParser::ParseCsvLine(std::string_view line) {
    // Starting with one cell means that even an empty line gives one, which AddRow relies on for
    // front().
    std::vector<std::string> cells(1);
    bool isQuoted = false;

    for (std::size_t i = 0; i < line.size(); ++i) {
        // The line "a ""b"", c",d gives two cells: a "b", c and then d. This test must precede the
        // one for a single quote, which would end the quoting at the first half of a pair.
        if (isQuoted && line.substr(i).starts_with("\"\"")) {
            cells.back() += line[++i];
        } else if (line[i] == '"') {
            isQuoted = !isQuoted;
        } else if (line[i] == ',' && !isQuoted) {
            cells.emplace_back();
        } else {
            cells.back() += line[i];
        }
    }

    if (isQuoted) {
        throw SheetError(fmt::format("a quote is left open in: {}", line));
    }
    return cells;
}

} // namespace devtools
