/*
 * Shifts ASCII letters between cases by byte range, without asking the locale; bytes from 0x80 up
 * lie outside both ranges and pass through unchanged.
 */
#include "engine/text/LetterCase.h"

#include <algorithm>

namespace engine {

std::string ToUpper(std::string text) {
    std::ranges::transform(text, text.begin(), [](char letter) {
        return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
    });
    return text;
}

std::string ToLower(std::string text) {
    std::ranges::transform(text, text.begin(), [](char letter) {
        return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
    });
    return text;
}

} // namespace engine
