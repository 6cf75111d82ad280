#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace core {

/// One row of a spreadsheet page without its id: the cells in the order of their columns.
struct SpreadsheetLine {
    struct Cell {
        std::string column;
        std::string text;

        bool operator==(const Cell&) const = default;
    };

    /// The text under `column`; null when the row has no such cell.
    [[nodiscard]] const std::string* Find(std::string_view column) const {
        const auto cell = std::ranges::find(cells, column, &Cell::column);
        return cell != cells.end() ? &cell->text : nullptr;
    }

    /// A repeated column keeps its place and takes the later text.
    void Set(std::string column, std::string text) {
        const auto cell = std::ranges::find(cells, column, &Cell::column);
        if (cell != cells.end()) {
            cell->text = std::move(text);
        } else {
            cells.push_back({std::move(column), std::move(text)});
        }
    }

    std::vector<Cell> cells;

    /// Where the row stands in its page, the header being line 1; 0 for a row from elsewhere.
    int line = 0;
};

} // namespace core
