#pragma once

#include "engine/math/Spline.h"
#include "engine/scene/Component.h"

namespace engine {

/// Places a spline in the scene. The spline is in its object's space, the answers in the world's.
class SplineContainer final : public Component {
public:
    Spline spline;

    [[nodiscard]] Vec3 Position(float t) const;
    [[nodiscard]] Vec3 Tangent(float t) const;
    [[nodiscard]] Spline::Nearest NearestPoint(Vec3 point) const;
};

} // namespace engine
