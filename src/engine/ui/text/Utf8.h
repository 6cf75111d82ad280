#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Malformed sequences become the replacement character.
[[nodiscard]] std::u32string DecodeUtf8(std::string_view text);

[[nodiscard]] std::string EncodeUtf8(std::u32string_view text);

} // namespace engine
