#include "game/race/RaceLevelConfig.h"

#include <sstream>
#include <stdexcept>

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
    timeSec = ParseList(timeSecArray);
    distance = ParseList(distanceArray);
}

void RaceLevelConfig::AfterRead() const {
    if (timeSec.empty() || distance.empty()) {
        throw std::invalid_argument("expected at least one time and one distance");
    }
}

} // namespace game
