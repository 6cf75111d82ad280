#pragma once

#include <compare>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/ui/text/GlyphOutline.h"
#include "engine/ui/text/TextStyle.h"

namespace engine {

/// One glyph of one face.
struct GlyphId {
    int face = 0;
    unsigned index = 0;

    auto operator<=>(const GlyphId&) const = default;
};

/// Lengths are in ems.
struct ShapedGlyph {
    GlyphId id;

    /// The index of the first character that the glyph stands for.
    std::size_t character = 0;

    Vec2 offset{0.0F, 0.0F};
    float advance = 0.0F;
};

/// The faces of the system that the game writes with; one for each run, see `PerRun`.
/// A face is opened when a character first needs it. Throws when a font is not installed.
class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();

    /// Turns one line into glyphs, from left to right, whatever mix of scripts it holds.
    [[nodiscard]] std::vector<ShapedGlyph> Shape(std::u32string_view line, const TextStyle& style,
                                                 bool rightToLeft);

    [[nodiscard]] GlyphOutline Outline(GlyphId glyph);

private:
    class Faces;

    std::unique_ptr<Faces> _faces;
};

} // namespace engine
