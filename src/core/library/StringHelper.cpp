/*
 * Turns colours into hex text and splits capitalised names.
 */
#include "core/library/StringHelper.h"

#include <cctype>

#include "engine/text/LetterCase.h"

namespace core::StringHelper {

std::string GetHexColor(engine::Color color) {
    return engine::ToUpper(color.WithAlpha(1).ToHex().substr(1));
}

std::string GetFormattedString(std::string_view name, std::string_view intervalFiller) {
    std::string formatted;
    for (const char letter : name) {
        // Only ASCII capitals count, and each in a run gets its own filler: "UIPanel" with a space
        // becomes "U I Panel".
        if (!formatted.empty() && letter >= 'A' && letter <= 'Z') {
            formatted += intervalFiller;
        }
        formatted += letter;
    }
    return formatted;
}

} // namespace core::StringHelper
