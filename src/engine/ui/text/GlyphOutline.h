#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// The contours of a glyph as straight edges, in ems from its origin on the baseline, y up.
struct GlyphOutline {
    struct Edge {
        Vec2 from;
        Vec2 to;
    };

    std::vector<Edge> edges;
};

} // namespace engine
