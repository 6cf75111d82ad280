#include "game/race/RaceLevelConfig.h"

#include <sstream>
#include <stdexcept>

namespace game {

namespace {

/// The numbers of a list cell, separated by ";". Blank pieces are skipped, and other pieces that
/// are not numbers are reported. None when the row has no such cell.
std::optional<std::vector<float>> ParseList(const core::SpreadsheetLine& row,
                                            std::string_view column) {
    const std::string* cell = row.Find(column);
    if (cell == nullptr) {
        return std::nullopt;
    }

    std::vector<float> numbers;
    std::istringstream pieces(*cell);
    for (std::string piece; std::getline(pieces, piece, ';');) {
        if (const std::optional<float> number = core::DataBinder::ParseFloat(piece)) {
            numbers.push_back(*number);
        } else if (piece.find_first_not_of(" \t") != std::string::npos) {
            core::DataBinder::ReportCell(row, column, fmt::format("\"{}\" is not a number", piece));
        }
    }

    if (numbers.empty()) {
        core::DataBinder::ReportCell(row, column,
                                     "the list is empty; it needs one number at least");
    }
    return numbers;
}

/// A list that comes out empty is refused, and the race keeps the one it had.
void Refill(std::vector<float>& list, const core::SpreadsheetLine& row, std::string_view column) {
    if (std::optional<std::vector<float>> numbers = ParseList(row, column);
        numbers && !numbers->empty()) {
        list = std::move(*numbers);
    }
}

} // namespace

void RaceLevelConfig::Parse(const core::SpreadsheetLine& spreadsheetData) {
    BindableConfigAsset::Parse(spreadsheetData);

    // The cells are not kept, so that a config file holds each list once.
    timeSecArray.clear();
    distanceArray.clear();
    Refill(timeSec, spreadsheetData, "timeSecArray");
    Refill(distance, spreadsheetData, "distanceArray");
}

void RaceLevelConfig::AfterRead() const {
    if (timeSec.empty() || distance.empty()) {
        throw std::invalid_argument("expected at least one time and one distance");
    }
}

} // namespace game
