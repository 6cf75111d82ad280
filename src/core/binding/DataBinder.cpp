/*
 * Turns the text of spreadsheet cells into numbers and logs problems with rows and cells.
 * ParseFloat and ParseInt both go through ParseNumber, which lets from_chars read the digits and
 * hands whatever stands before and after them to SignOf. Text that does not convert gives an empty
 * optional, and reporting it is left to the caller.
 */
#include "core/binding/DataBinder.h"

#include <charconv>
#include <limits>

namespace core::DataBinder {
namespace {

constexpr std::string_view BLANKS = " \t\r\n";

/// The sign that the symbols around the digits give; none when they make no sense.
std::optional<double> SignOf(std::string before, std::string after) {
    const auto isBlank = [](char symbol) { return BLANKS.find(symbol) != std::string_view::npos; };
    std::erase_if(before, isBlank);
    std::erase_if(after, isBlank);
    // One dollar sign may stand on either side: "$5" and "5$" pass, "$5$" does not.
    if (std::erase(before, '$') + std::erase(after, '$') > 1) {
        return std::nullopt;
    }

    // Joining both sides treats "-5" and "5-" alike, and refuses "-5-", which gives "--".
    // Parentheses are compared separately because they must enclose the number.
    const std::string symbols = before + after;
    if (symbols == "-" || (before == "(" && after == ")")) {
        return -1;
    }
    return symbols.empty() || symbols == "+" ? std::optional<double>(1) : std::nullopt;
}

/// The number in `text`, if it lies within the range of `T`.
template <class T>
std::optional<double> ParseNumber(std::string_view text) {
    const std::size_t start = text.find_first_of("0123456789.");
    if (start == std::string_view::npos) {
        return std::nullopt;
    }

    // Group separators may stand anywhere in the whole part.
    const std::size_t wholeEnd =
        std::min(text.find_first_not_of("0123456789,", start), text.size());
    // Commas are removed from the whole part only: "1,234.50" becomes "1234.50", but in "1.5,0"
    // the number ends at 1.5 and SignOf refuses the leftover ",0".
    std::string digits(text.substr(start, wholeEnd - start));
    std::erase(digits, ',');
    digits += text.substr(wholeEnd);

    double magnitude = 0;
    const char* end = digits.c_str() + digits.size();
    const auto parsed = std::from_chars(digits.c_str(), end, magnitude);
    const auto sign = SignOf(std::string(text.substr(0, start)), std::string(parsed.ptr, end));
    if (parsed.ec != std::errc() || !sign) {
        return std::nullopt;
    }

    const double value = *sign * magnitude;
    // Checked while still a double, because casting a value that the target type cannot hold is
    // undefined. The lower bound is lowest(), as min() of a float is its smallest positive normal
    // value.
    const bool fits =
        value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max();
    return fits ? std::optional(value) : std::nullopt;
}

} // namespace

std::optional<float> ParseFloat(std::string_view text) {
    const std::optional<double> number = ParseNumber<float>(text);
    return number ? std::optional(static_cast<float>(*number)) : std::nullopt;
}

std::optional<int> ParseInt(std::string_view text) {
    const std::optional<double> number = ParseNumber<int>(text);
    // Tests the value, not the spelling, so "1e3" passes as 1000.
    const bool isWhole = number && std::trunc(*number) == *number;
    return isWhole ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

void ReportRow(const SpreadsheetLine& row, std::string_view problem) {
    if (row.line > 0) {
        engine::LogError("Line {}: {}", row.line, problem);
    } else {
        engine::LogError("{}", problem);
    }
}

void ReportCell(const SpreadsheetLine& row, std::string_view column, std::string_view problem) {
    if (row.line > 0) {
        engine::LogError("Line {}, column {}: {}", row.line, column, problem);
    } else {
        engine::LogError("Column {}: {}", column, problem);
    }
}

} // namespace core::DataBinder
