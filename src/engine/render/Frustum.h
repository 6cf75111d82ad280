#pragma once

#include <array>

#include "engine/math/Bounds.h"

namespace engine {

/// The part of the world that a view-projection matrix shows.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                   rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    }

    /// May be true for a box just outside a corner.
    [[nodiscard]] bool Touches(const Bounds& box) const {
        const Vec4 center{box.Center(), 1};
        const Vec3 extents = box.Extents();
        return std::ranges::all_of(_planes, [&](const Vec4& plane) {
            return glm::dot(plane, center) + glm::dot(glm::abs(Vec3{plane}), extents) >= 0;
        });
    }

private:
    std::array<Vec4, 6> _planes;
};

} // namespace engine
