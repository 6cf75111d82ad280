#include "game/tuning/TuningConfig.h"

namespace game {

void TuningItemConfig::Parse(const core::SpreadsheetLine& spreadsheetData) {
    BindableConfigAsset::Parse(spreadsheetData);

    // An empty cell binds as "0".
    for (std::string* text : {&dependenceOnId, &dependenceDescription}) {
        if (*text == "0") {
            text->clear();
        }
    }
}

} // namespace game
