/*
 * Divides a value by 1000 until it is below 1000, then appends the suffix for the number of
 * divisions.
 */
#include "core/shared/NumberShortener.h"

#include <array>
#include <cmath>

#include "engine/text/NumberFormat.h"

namespace core::NumberShortener {
namespace {

constexpr std::array NAMED_SUFFIXES{"", "K", "M", "B", "T"};

/// A float holds at most twelve thousands, so the letters never run out.
std::string Suffix(std::size_t thousands) {
    if (thousands < NAMED_SUFFIXES.size()) {
        return NAMED_SUFFIXES[thousands];
    }
    // Five thousands give 'a' + 5 - 5, so "aa"; six give "bb".
    return std::string(2, static_cast<char>('a' + thousands - NAMED_SUFFIXES.size()));
}

} // namespace

std::string Convert(float value, bool isThreeDigits) {
    std::size_t thousands = 0;
    // Infinity stays infinite when divided, so without the finite check the loop would not end.
    // NaN fails the comparison.
    while (value >= 1000 && std::isfinite(value)) {
        value = static_cast<float>(value * 0.001);
        ++thousands;
    }

    // 12345 becomes 12.345 and keeps one decimal; 123456 becomes 123.456 and keeps none.
    if (isThreeDigits && value > 10) {
        return engine::FormatFixed(value, value > 100 ? 0 : 1) + Suffix(thousands);
    }
    return thousands > 0 ? engine::FormatTrimmed(value, 2) + Suffix(thousands)
                         : engine::FormatFixed(value);
}

} // namespace core::NumberShortener
