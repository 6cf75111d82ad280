#pragma once

#include <cstdint>
#include <string>

// Numbers as the player reads them: en-US whatever the device's locale, with halves rounded away
// from zero. A float is taken at its shortest decimal form, so 2.675F rounds to 2.68.

namespace engine {

/// A float, a double or a whole number on its way to a label.
class DisplayNumber {
public:
    DisplayNumber(float value);
    DisplayNumber(double value);
    DisplayNumber(int value) : DisplayNumber(static_cast<double>(value)) {}
    DisplayNumber(unsigned value) : DisplayNumber(static_cast<double>(value)) {}
    DisplayNumber(std::int64_t value) : DisplayNumber(static_cast<double>(value)) {}

    /// Rounded to exactly that many decimals; "NaN", "Infinity" or "-Infinity" when not finite.
    [[nodiscard]] std::string Rounded(int decimals) const;

private:
    std::string _scientific;
};

/// F0, F1, F2: `FormatFixed(1234.5F, 2)` is "1234.50".
[[nodiscard]] std::string FormatFixed(const DisplayNumber& value, int decimals = 0);

/// N0, N1, N2: `FormatGrouped(1234.5F, 1)` is "1,234.5".
[[nodiscard]] std::string FormatGrouped(const DisplayNumber& value, int decimals = 0);

/// 0.##: `FormatTrimmed(1.5F, 2)` is "1.5", and 2 is "2".
[[nodiscard]] std::string FormatTrimmed(const DisplayNumber& value, int maxDecimals);

/// D3: `FormatPadded(7, 3)` is "007".
[[nodiscard]] std::string FormatPadded(std::int64_t value, int digits);

} // namespace engine
