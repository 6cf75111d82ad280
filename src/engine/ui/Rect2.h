#pragma once

#include "engine/math/Math.h"

namespace engine {

/// Room at the four sides of a rectangle.
struct Insets {
    float left = 0.0F;
    float top = 0.0F;
    float right = 0.0F;
    float bottom = 0.0F;

    [[nodiscard]] static constexpr Insets All(float room) { return {room, room, room, room}; }

    [[nodiscard]] static constexpr Insets Symmetric(float horizontal, float vertical) {
        return {horizontal, vertical, horizontal, vertical};
    }

    [[nodiscard]] Vec2 Total() const { return {left + right, top + bottom}; }

    bool operator==(const Insets&) const = default;
};

/// An upright rectangle; y is up, so `min` is its bottom left corner.
struct Rect2 {
    /// For `PointAt`, in order around the rectangle.
    static constexpr Vec2 CORNERS[] = {{0.0F, 0.0F}, {1.0F, 0.0F}, {1.0F, 1.0F}, {0.0F, 1.0F}};

    Vec2 min;
    Vec2 max;

    [[nodiscard]] Vec2 Size() const { return max - min; }
    [[nodiscard]] Vec2 Center() const { return (min + max) / 2.0F; }
    [[nodiscard]] bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

    /// (0, 0) gives `min` and (1, 1) `max`.
    [[nodiscard]] Vec2 PointAt(Vec2 share) const { return min + Size() * share; }

    [[nodiscard]] bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }

    [[nodiscard]] Rect2 Intersection(const Rect2& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }

    [[nodiscard]] Rect2 Union(const Rect2& other) const {
        return {glm::min(min, other.min), glm::max(max, other.max)};
    }

    [[nodiscard]] Rect2 Inset(const Insets& insets) const {
        return {min + Vec2(insets.left, insets.bottom), max - Vec2(insets.right, insets.top)};
    }

    bool operator==(const Rect2&) const = default;
};

} // namespace engine
