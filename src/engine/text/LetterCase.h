#pragma once

#include <string>

namespace engine {

/// These change only the letters A to Z, so they are safe on UTF-8.
[[nodiscard]] std::string ToUpper(std::string text);
[[nodiscard]] std::string ToLower(std::string text);

} // namespace engine
