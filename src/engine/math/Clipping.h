#pragma once

#include "engine/math/Math.h"

namespace engine {

/// What is left of a convex polygon, a list of Vec3, where `side` times the coordinate along `axis`
/// is at most `limit`: the part on the inner side of one face of a box.
template <class Polygon>
[[nodiscard]] Polygon Clipped(const Polygon& polygon, int axis, float side, float limit) {
    Polygon inside;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec3 from = polygon[i];
        const Vec3 to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = limit - side * from[axis];
        const float toDepth = limit - side * to[axis];

        if (fromDepth >= 0) {
            inside.push_back(from);
        }
        if ((fromDepth >= 0) != (toDepth >= 0)) {
            inside.push_back(glm::mix(from, to, fromDepth / (fromDepth - toDepth)));
        }
    }
    return inside;
}

} // namespace engine
