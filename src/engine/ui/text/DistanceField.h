#pragma once

#include "engine/math/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/text/GlyphOutline.h"

namespace engine {

/// A glyph as a picture of the distance to its edge, from which it is drawn sharp at any size and
/// with an outline of any width.
struct DistanceField {
    static constexpr float TEXELS_PER_EM = 64.0F;

    /// Black is this many texels outside the edge, and white that many inside it.
    static constexpr float OUTSIDE = 16.0F;
    static constexpr float INSIDE = 6.0F;

    /// `outline` must have edges.
    explicit DistanceField(const GlyphOutline& outline);

    /// One channel, with a margin of `OUTSIDE` texels around the glyph.
    Bitmap bitmap;

    /// Where its bottom left corner lies, in texels from the glyph's origin.
    Vec2 corner{0.0F, 0.0F};
};

} // namespace engine
