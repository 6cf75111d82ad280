#include "highway/road/Polyline.h"

namespace highway {

using engine::Vec3;

namespace {

constexpr float SHORTEST_SQUARED = 1e-10F;

/// In metres. Two pieces each have a bone on their joint, and rounding leaves a sliver between the
/// two that may point anywhere.
constexpr float SHORTEST_SEGMENT = 0.01F;

float ZOf(const engine::Handle<engine::SceneObject>& point) {
    return point->Position().z;
}

/// Keeps the nearest point of the segments that it is shown.
class NearestPoint {
public:
    explicit NearestPoint(Vec3 target) : _target(target) {}

    /// A sliver never wins, and of two equally near segments the first one shown does.
    void Try(engine::SceneObject& start, Vec3 from, Vec3 to) {
        if (glm::distance(from, to) <= SHORTEST_SEGMENT) {
            return;
        }

        const Vec3 point = ProjectPointOnLineSegment(from, to, _target);
        if (const float distance = glm::distance(point, _target); distance < _distance) {
            _closest = {point, to - from, &start};
            _distance = distance;
        }
    }

    [[nodiscard]] const PointOnLine& Closest() const { return _closest; }

private:
    Vec3 _target;
    PointOnLine _closest;
    float _distance = std::numeric_limits<float>::infinity();
};

/// Whether every point still exists and none lies behind the one before it.
bool AdvancesInZ(const Polyline& line) {
    float z = -std::numeric_limits<float>::infinity();
    for (const auto& point : line) {
        if (!point || point->Position().z < z) {
            return false;
        }
        z = point->Position().z;
    }
    return true;
}

/// On a line that advances in z the answer lies no further along z than any one point is away.
PointOnLine ClosestPointNear(const Polyline& line, Vec3 target) {
    if (line.size() < 2) {
        return {};
    }

    const auto level = std::ranges::lower_bound(line.begin(), line.end() - 1, target.z, {}, ZOf);
    const float reach = glm::distance((*level)->Position(), target);
    auto start =
        std::ranges::lower_bound(line.begin() + 1, line.end() - 1, target.z - reach, {}, ZOf) - 1;

    NearestPoint nearest(target);
    do {
        nearest.Try(**start, start[0]->Position(), start[1]->Position());
    } while (++start != line.end() - 1 && ZOf(*start) <= target.z + reach);
    return nearest.Closest();
}

PointOnLine ClosestPointOnWhole(const Polyline& line, Vec3 target) {
    NearestPoint nearest(target);
    engine::SceneObject* start = nullptr;

    for (const auto& point : line) {
        if (engine::SceneObject* end = point.Get()) {
            if (start != nullptr) {
                nearest.Try(*start, start->Position(), end->Position());
            }
            start = end;
        }
    }
    return nearest.Closest();
}

} // namespace

PointOnLine ClosestPointOn(const Polyline& line, Vec3 target) {
    return AdvancesInZ(line) ? ClosestPointNear(line, target) : ClosestPointOnWhole(line, target);
}

Vec3 ProjectPointOnLineSegment(Vec3 pointA, Vec3 pointB, Vec3 point) {
    const Vec3 along = pointB - pointA;
    if (IsZero(along)) {
        return pointA;
    }
    return engine::Lerp(pointA, pointB,
                        glm::dot(point - pointA, along) / engine::SquaredLength(along));
}

Polyline SortByZPosition(Polyline points) {
    std::erase(points, engine::Handle<engine::SceneObject>());
    if (!std::ranges::is_sorted(points, {}, ZOf)) {
        std::ranges::stable_sort(points, {}, ZOf);
    }
    return points;
}

bool IsZero(Vec3 vector) {
    return engine::SquaredLength(vector) < SHORTEST_SQUARED;
}

} // namespace highway
