#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace core {

/// One row of a spreadsheet page without its id: the cells in the order of their columns.
struct SpreadsheetLine {
    struct Cell {
        std::string column;
        std::string text;

        bool operator==(const Cell&) const = default;
    };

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
};

} // namespace core
