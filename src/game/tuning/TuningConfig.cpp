/*
 * Tidies the optional texts of a shop row after binding, and rejects unusable values by throwing.
 */
#include "game/tuning/TuningConfig.h"

#include <stdexcept>

namespace game {

void TuningItemConfig::Parse(const core::SpreadsheetLine& spreadsheetData) {
    BindableConfigAsset::Parse(spreadsheetData);

    // An empty cell binds as "0".
    for (std::string* text : {&dependenceOnId, &dependenceDescription}) {
        // Only a cell that is exactly "0" is cleared; a text such as "10" stays.
        if (*text == "0") {
            text->clear();
        }
    }
}

void TuningItemConfig::AfterRead() const {
    if (upgradeType == UpgradeType::None) {
        throw std::invalid_argument("expected an upgrade type other than None");
    }
    if (price < 0) {
        throw std::invalid_argument("expected a price of 0 or more");
    }
}

} // namespace game
