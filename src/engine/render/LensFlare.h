#pragma once

#include "engine/math/Color.h"
#include "engine/render/Listed.h"

namespace engine {

/// What a lamp at its object does to the lens: a star, and a row of ghosts through the middle of
/// the picture. It shows while nothing solid hides the lamp, and costs nothing while it is dark.
class LensFlare final : public Listed<LensFlare> {
public:
    float intensity = 1;
    Color color = WHITE;

    /// Metres across the star, where the lamp is.
    float size = 4;

    /// A lamp's own housing, which is less than this many metres in front of it, does not hide it.
    float clearance = 0.5F;
};

} // namespace engine
