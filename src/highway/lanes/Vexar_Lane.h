#pragma once

#include "highway/road/Polyline.h"

namespace highway {

/// A line beside the road's centre, as far from it along world x as the lane's object stands when
/// the road is built.
class Vexar_Lane final : public engine::Component {
public:
    /// The zero vector, and a direction of +z, while it has fewer than two waypoints. The direction
    /// is not normalised.
    [[nodiscard]] engine::Vec3 FindClosestPointOnPath(engine::Vec3 targetPosition) const;
    engine::Vec3 FindClosestPointOnPath(engine::Vec3 targetPosition,
                                        engine::Vec3& pathDirection) const;

    void CreateWaypoints(const Polyline& pathPoints);

    /// Lays the waypoints along the path again.
    void UpdateWaypoints();

    /// One waypoint for each path point.
    Polyline points;

    /// Metres to the right of the centre line; set when the first waypoints are made.
    float initialDistance = -1;

    /// Oncoming traffic uses the lanes on the left.
    bool leftSide = false;

private:
    void PlaceBeside(engine::SceneObject& waypoint, const engine::SceneObject& pathPoint) const;
};

} // namespace highway
