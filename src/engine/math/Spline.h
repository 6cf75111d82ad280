#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// A smooth open line through its knots. `t` is the fraction of its length, clamped to [0, 1].
class Spline {
public:
    struct Nearest {
        Vec3 position;
        float t = 0;
        float distance = 0;
    };

    Spline() = default;
    explicit Spline(std::vector<Vec3> knots);

    [[nodiscard]] const std::vector<Vec3>& Knots() const { return _knots; }
    [[nodiscard]] float Length() const { return _distances.empty() ? 0 : _distances.back(); }

    [[nodiscard]] Vec3 Position(float t) const;

    /// The direction of travel, of length 1; zero with fewer than two knots.
    [[nodiscard]] Vec3 Tangent(float t) const;

    [[nodiscard]] Nearest NearestPoint(Vec3 point) const;

private:
    struct Sample {
        Vec3 position;
        Vec3 velocity;
    };

    /// `knot` counts knots: 1.5 lies halfway between the second and the third.
    [[nodiscard]] Sample AtKnot(float knot) const;
    [[nodiscard]] Sample At(float t) const;
    [[nodiscard]] Vec3 KnotVelocity(std::size_t index) const;

    std::vector<Vec3> _knots;
    /// The length up to each of the even steps that the knots' spans are cut into.
    std::vector<float> _distances;
};

} // namespace engine
