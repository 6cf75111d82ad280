#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/ui/text/FontLibrary.h"
#include "engine/ui/text/TextStyle.h"

namespace engine {

struct PlacedGlyph {
    GlyphId id;

    /// On the baseline, from the bottom left corner of the box.
    Vec2 origin{0.0F, 0.0F};

    float size = 0.0F;
    std::optional<Color> color;

    /// The index of its first character, tags not counted.
    std::size_t character = 0;
};

/// A text shaped, broken into lines and aligned in a box. Needs no graphics context.
class TextLayout {
public:
    /// Sets the text anew, unless it is given the same as the last time.
    void Update(std::string_view markup, const TextStyle& style, Vec2 box);

    [[nodiscard]] const std::vector<PlacedGlyph>& Glyphs() const { return _glyphs; }

    /// The width of the longest line and the height of all lines.
    [[nodiscard]] Vec2 Extent() const { return _extent; }

    /// The size that the text has after shrinking.
    [[nodiscard]] float FontSize() const { return _fontSize; }

    [[nodiscard]] int LineCount() const { return _lineCount; }

private:
    std::string _markup;
    TextStyle _style;
    Vec2 _box{-1.0F, -1.0F};

    std::vector<PlacedGlyph> _glyphs;
    Vec2 _extent{0.0F, 0.0F};
    float _fontSize = 0.0F;
    int _lineCount = 0;
};

} // namespace engine
