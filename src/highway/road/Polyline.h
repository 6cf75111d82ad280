#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace highway {

/// Objects that mark a line in the world, in order: the road's bones, or a lane's waypoints.
using Polyline = std::vector<engine::Handle<engine::SceneObject>>;

/// The place on a line that is nearest to some position. The default is the answer of a line with
/// fewer than two points.
struct PointOnLine {
    engine::Vec3 position;

    /// From the start to the end of the segment that holds it; not normalised.
    engine::Vec3 direction = engine::FORWARD;
    engine::SceneObject* segmentStart = nullptr;
};

/// Of two equally near segments the earlier one wins. A line that advances in z, as the road's
/// lines do once sorted, is searched only near the target; any other is searched whole, passing
/// over the points that have gone.
[[nodiscard]] PointOnLine ClosestPointOn(const Polyline& line, engine::Vec3 target);

[[nodiscard]] engine::Vec3 ProjectPointOnLineSegment(engine::Vec3 pointA, engine::Vec3 pointB,
                                                     engine::Vec3 point);

/// The points that still exist, in ascending world z.
[[nodiscard]] Polyline SortByZPosition(Polyline points);

/// Too short to be a direction; as a lane's closest point, there is no lane.
[[nodiscard]] bool IsZero(engine::Vec3 vector);

} // namespace highway
