#pragma once

#include "engine/math/Math.h"

namespace engine {

/// An axis-aligned box. The default one is the single point at the origin.
struct Bounds {
    Vec3 min;
    Vec3 max;

    [[nodiscard]] static Bounds Around(Vec3 center, Vec3 size) {
        return {center - size / 2.0F, center + size / 2.0F};
    }

    [[nodiscard]] Vec3 Center() const { return (min + max) / 2.0F; }
    [[nodiscard]] Vec3 Size() const { return max - min; }
    [[nodiscard]] Vec3 Extents() const { return Size() / 2.0F; }
    [[nodiscard]] Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    [[nodiscard]] bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }

    void Encapsulate(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    void Encapsulate(const Bounds& other) {
        Encapsulate(other.min);
        Encapsulate(other.max);
    }

    /// The smallest axis-aligned box around this one after `matrix` has moved it.
    [[nodiscard]] Bounds Transformed(const Mat4& matrix) const {
        const glm::mat3 reach{glm::abs(Vec3{matrix[0]}), glm::abs(Vec3{matrix[1]}),
                              glm::abs(Vec3{matrix[2]})};
        return Around(Vec3{matrix * Vec4{Center(), 1}}, reach * Size());
    }
};

} // namespace engine
