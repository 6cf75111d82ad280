#pragma once

#include "engine/math/Color.h"
#include "engine/render/Listed.h"

namespace engine {

/// A lamp beside the sun. It casts no shadow and costs nothing while it is dark; a surface takes
/// the four that are nearest to the camera among those that reach it.
class Light final : public Listed<Light> {
public:
    enum class Type { Point, Spot };

    /// Per pixel is honoured from quality level 2 on.
    enum class RenderMode { PerPixel, Vertex };

    Type type = Type::Point;
    RenderMode renderMode = RenderMode::PerPixel;
    Color color = WHITE;
    float intensity = 1;

    /// Metres at which it has faded out.
    float range = 10;

    /// The full angle of a spot's cone around its object's forward.
    float spotAngle = 60;
};

} // namespace engine
