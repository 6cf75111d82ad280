#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace engine {

/// A family of faces: Inter, and Noto for the scripts that Inter lacks.
enum class Font {
    /// Black italic, for labels and numbers.
    Display,
    /// Upright, for paragraphs.
    Body,
};

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How a text is set in its box.
struct TextStyle {
    Font font = Font::Display;

    /// The height of an em, in the units of the box.
    float size = 40.0F;

    /// Above zero, a text that does not fit its box shrinks, down to this size.
    float minSize = 0.0F;

    HorizontalAlign align = HorizontalAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;

    /// Whether lines break at the width of the box, and not only at '\n'.
    bool wrap = false;

    /// From baseline to baseline, in ems.
    float lineHeight = 1.2F;

    /// Gives all digits one width, so that a counter does not jitter.
    bool tabularDigits = false;

    bool operator==(const TextStyle&) const = default;
};

/// What is drawn behind the letters. Lengths are in ems, so they follow the size of the text.
struct TextEffects {
    static constexpr float MAX_OUTLINE = 0.2F;

    float outline = 0.0F;
    Color outlineColor = BLACK;

    /// The shadow has the shape of the outlined letters. At zero there is none.
    Vec2 shadowOffset{0.0F, 0.0F};
    Color shadowColor = BLACK;
};

} // namespace engine
