#include "devtools/sheets/CsvParser.h"

#include "engine/log/Log.h"

namespace devtools {
namespace {

/// Removes the first line, with its line break, from `text` and returns it.
std::string_view TakeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    text.remove_prefix(line.size());
    text.remove_prefix(text.starts_with("\r\n") ? 2 : std::min<std::size_t>(text.size(), 1));
    return line;
}

void AddRow(SpreadsheetPage& page, const std::vector<std::string>& columns,
            const std::vector<std::string>& cells) {
    const std::string& id = cells.front();
    if (page.Find(id) != nullptr) {
        throw SheetError(fmt::format("The row id \"{}\" is repeated", id));
    }
    if (cells.size() > columns.size()) {
        throw SheetError(fmt::format("The row \"{}\" has {} cells, but there are {} columns", id,
                                     cells.size(), columns.size()));
    }

    core::SpreadsheetLine line;
    for (std::size_t i = 1; i < cells.size(); ++i) {
        line.Set(columns[i], cells[i]);
    }
    page.rows.push_back({id, std::move(line)});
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
        engine::LogError("Missed csv keys");
        return std::nullopt;
    }

    const std::vector<std::string> columns = ParseCsvLine(header);
    while (!csvContent.empty()) {
        AddRow(page, columns, ParseCsvLine(TakeLine(csvContent)));
    }
    return page;
}

std::vector<std::string> CsvParser::ParseCsvLine(std::string_view line) {
    std::vector<std::string> cells(1);
    bool isQuoted = false;

    for (std::size_t i = 0; i < line.size(); ++i) {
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
        throw SheetError(fmt::format("A quote is left open in the line: {}", line));
    }
    return cells;
}

} // namespace devtools
