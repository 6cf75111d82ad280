/*
 * Formats numbers by rounding their decimal digits as text, not their binary value. DisplayNumber
 * keeps the shortest scientific form, and Rounded lays its digits out around the decimal point,
 * inspects one digit beyond those wanted and carries upwards. The formatting functions then group
 * or trim that string, except FormatPadded, which works on the integer directly.
 */
#include "engine/text/NumberFormat.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr std::size_t GROUP_DIGITS = 3;
constexpr const char* DIGITS = "0123456789";

/// The shortest digits that read back as the same value, such as "-2.675e+00".
template <class T>
std::string Scientific(T value) {
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.begin(), text.end(), value, std::chars_format::scientific);
    return {text.begin(), end.ptr};
}

// Turns "0199" into "0200": the last digit that is not 9 goes up and the nines after it become
// zeros. Needs such a digit, which the leading zero from Rounded provides.
void Increment(std::string& digits) {
    const std::size_t last = digits.find_last_not_of('9');
    ++digits[last];
    std::fill(digits.begin() + static_cast<std::ptrdiff_t>(last) + 1, digits.end(), '0');
}

} // namespace

DisplayNumber::DisplayNumber(float value) : _scientific(Scientific(value)) {}

DisplayNumber::DisplayNumber(double value) : _scientific(Scientific(value)) {}

std::string DisplayNumber::Rounded(int decimals) const {
    const bool isNegative = _scientific.starts_with('-');
    const std::size_t exponentAt = _scientific.find('e');
    if (exponentAt == std::string::npos) {
        return _scientific.ends_with("nan") ? "NaN" : (isNegative ? "-Infinity" : "Infinity");
    }

    std::string digits = _scientific.substr(0, exponentAt);
    std::erase_if(digits, [](unsigned char symbol) { return std::isdigit(symbol) == 0; });

    // Leading zeros give a fraction its whole part, and a carry somewhere to go.
    const int exponent = std::stoi(_scientific.substr(exponentAt + 1));
    // For 0.05, digits "5" and exponent -2 give "0005", read as 00.05; for 1234.5, "12345" and 3
    // give "012345", read as 01234.5.
    digits.insert(0, static_cast<std::size_t>(1 + std::max(0, -exponent)), '0');
    const auto wholeCount = static_cast<std::size_t>(2 + std::max(0, exponent));

    digits.resize(wholeCount + static_cast<std::size_t>(decimals) + 1, '0');
    const bool roundsUp = digits.back() >= '5';
    digits.pop_back();
    if (roundsUp) {
        Increment(digits);
    }

    // Finding nothing means that all was rounded to zero, and the sign is dropped: -0.001 at two
    // decimals is "0.00".
    const std::size_t firstSignificant = digits.find_first_not_of('0');
    if (decimals > 0) {
        digits.insert(wholeCount, ".");
    }
    digits.erase(0, std::min(firstSignificant, wholeCount - 1));
    return isNegative && firstSignificant != std::string::npos ? "-" + digits : digits;
}

std::string FormatFixed(const DisplayNumber& value, int decimals) {
    return value.Rounded(decimals);
}

std::string FormatGrouped(const DisplayNumber& value, int decimals) {
    std::string text = value.Rounded(decimals);
    const std::size_t firstDigit = text.find_first_of(DIGITS);
    if (firstDigit == std::string::npos) {
        return text;
    }

    // Works leftwards from the point, so "-1234567.5" becomes "-1234,567.5" and then
    // "-1,234,567.5".
    std::size_t groupEnd = std::min(text.find('.'), text.size());
    while (groupEnd > firstDigit + GROUP_DIGITS) {
        groupEnd -= GROUP_DIGITS;
        text.insert(groupEnd, ",");
    }
    return text;
}

std::string FormatTrimmed(const DisplayNumber& value, int maxDecimals) {
    std::string text = value.Rounded(maxDecimals);
    // Without a point the zeros belong to the whole number, and 100 would shrink to 1.
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (text.ends_with('.')) {
        text.pop_back();
    }
    return text;
}

std::string FormatPadded(std::int64_t value, int digits) {
    // The sign takes up one place of the width, so -7 with 3 digits is "-007".
    return fmt::format("{:0{}}", value, value < 0 ? digits + 1 : digits);
}

} // namespace engine
