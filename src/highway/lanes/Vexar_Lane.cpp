/*
 * Lays a row of waypoints beside the path, shifted by one fixed offset, and answers closest-point
 * queries against that row.
 */
#include "highway/lanes/Vexar_Lane.h"

#include "highway/road/Vexar_PathManager.h"

namespace highway {

using engine::Vec3;

Vec3 Vexar_Lane::FindClosestPointOnPath(Vec3 targetPosition) const {
    return ClosestPointOn(points, targetPosition).position;
}

Vec3 Vexar_Lane::FindClosestPointOnPath(Vec3 targetPosition, Vec3& pathDirection) const {
    const PointOnLine closest = ClosestPointOn(points, targetPosition);
    pathDirection = closest.direction;
    return closest.position;
}

void Vexar_Lane::CreateWaypoints(const Polyline& pathPoints) {
    // The offset is read before the first waypoint exists; later calls keep it and append
    // waypoints just for the path points that have none yet.
    if (points.empty()) {
        initialDistance = Object().Position().x;
    }

    for (std::size_t i = points.size(); i < pathPoints.size(); ++i) {
        points.emplace_back(Object().AddChild("Waypoint_" + std::to_string(i)));
        PlaceBeside(*points.back(), *pathPoints[i]);
    }
}

void Vexar_Lane::UpdateWaypoints() {
    const Polyline& pathPoints = Vexar_PathManager::Instance().pathPoints;
    for (std::size_t i = 0; i < std::min(points.size(), pathPoints.size()); ++i) {
        PlaceBeside(*points[i], *pathPoints[i]);
    }
}

void Vexar_Lane::PlaceBeside(engine::SceneObject& waypoint,
                             const engine::SceneObject& pathPoint) const {
    // The shift follows world x and does not turn with the path point, so on a bend the lane runs
    // closer to the centre line than the offset.
    waypoint.SetPose(pathPoint.Position() + engine::RIGHT * initialDistance, pathPoint.Rotation());
}

} // namespace highway
