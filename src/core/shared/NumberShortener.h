#pragma once

#include <string>

namespace core::NumberShortener {

/// Money as the player reads it: 999, 1.5K, 1.23M, then B, T, aa, bb and so on. With
/// `isThreeDigits`, 123456 is 123K in place of 123.46K.
[[nodiscard]] std::string Convert(float value, bool isThreeDigits = false);

} // namespace core::NumberShortener
