#include "core/library/StringHelper.h"

#include <cctype>

namespace core::StringHelper {

std::string GetHexColor(engine::Color color) {
    std::string digits = color.WithAlpha(1).ToHex().substr(1);
    for (char& digit : digits) {
        digit = static_cast<char>(std::toupper(digit));
    }
    return digits;
}

std::string GetFormattedString(std::string_view name, std::string_view intervalFiller) {
    std::string formatted;
    for (const char letter : name) {
        if (!formatted.empty() && letter >= 'A' && letter <= 'Z') {
            formatted += intervalFiller;
        }
        formatted += letter;
    }
    return formatted;
}

} // namespace core::StringHelper
