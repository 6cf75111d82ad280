#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct CharacterStyle {
    /// As a multiple of the size of the text.
    float scale = 1.0F;
    std::optional<Color> color;
};

/// A text with its tags taken out, and a style for each character.
struct StyledText {
    std::u32string characters;
    std::vector<CharacterStyle> styles;
};

/// Reads <size=35>, <size=80%>, <color=#rrggbb>, <color=#rrggbbaa>, <color=red> and their closing
/// tags, in a text of size `size`. Anything else in angle brackets is ordinary text.
[[nodiscard]] StyledText ParseMarkup(std::string_view markup, float size);

/// What a reader sees of `markup`.
[[nodiscard]] std::string StripMarkup(std::string_view markup);

} // namespace engine
