#include "game/race/RaceLevelConfig.h"

#include <sstream>
#include <stdexcept>
#include <utility>

namespace game {

namespace {

/// Pieces that are not numbers are skipped.
std::vector<float> ParseList(const std::string& cell) {
    std::vector<float> numbers;
    std::istringstream pieces(cell);
    for (std::string piece; std::getline(pieces, piece, ';');) {
        if (const std::optional<float> number = core::DataBinder::ParseFloat(piece)) {
            numbers.push_back(*number);
        }
    }
    return numbers;
}

} // namespace

void RaceLevelConfig::Parse(const core::SpreadsheetLine& spreadsheetData) {
    BindableConfigAsset::Parse(spreadsheetData);

    // The cells are emptied, so that a config file holds each list once.
    if (!timeSecArray.empty()) {
        timeSec = ParseList(std::exchange(timeSecArray, {}));
    }
    if (!distanceArray.empty()) {
        distance = ParseList(std::exchange(distanceArray, {}));
    }
}

void RaceLevelConfig::AfterRead() const {
    if (timeSec.empty() || distance.empty()) {
        throw std::invalid_argument("expected at least one time and one distance");
    }
}

} // namespace game
