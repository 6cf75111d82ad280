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

} // namespace

PointOnLine ClosestPointOn(const Polyline& line, Vec3 target) {
    if (line.size() < 2) {
        return {};
    }

    // A line advances in z, so the answer lies no further along z than any one point is away.
    const auto level = std::ranges::lower_bound(line.begin(), line.end() - 1, target.z, {}, ZOf);
    const float reach = glm::distance((*level)->Position(), target);
    auto start =
        std::ranges::lower_bound(line.begin() + 1, line.end() - 1, target.z - reach, {}, ZOf) - 1;

    PointOnLine closest;
    float closestDistance = std::numeric_limits<float>::infinity();
    do {
        const Vec3 from = start[0]->Position();
        const Vec3 to = start[1]->Position();
        const Vec3 point = ProjectPointOnLineSegment(from, to, target);
        const float distance = glm::distance(point, target);

        if (distance < closestDistance && glm::distance(from, to) > SHORTEST_SEGMENT) {
            closest = {point, to - from, start->Get()};
            closestDistance = distance;
        }
    } while (++start != line.end() - 1 && ZOf(*start) <= target.z + reach);
    return closest;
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
