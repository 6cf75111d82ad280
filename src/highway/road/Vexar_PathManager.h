#pragma once

#include "highway/road/Vexar_CurvedRoadManager.h"

namespace highway {

class Vexar_Player;

/// The centre line of the whole road, and the part of it that lies just ahead of the player. Its
/// object faces along that part.
class Vexar_PathManager final : public engine::Component {
public:
    /// Made on first use; one that is made after the road was built stays empty.
    [[nodiscard]] static Vexar_PathManager& Instance();

    /// The zero vector while the path has fewer than two points.
    [[nodiscard]] engine::Vec3 FindClosestPointOnPath(engine::Vec3 targetPosition) const;
    engine::Vec3 FindClosestPointOnPath(engine::Vec3 targetPosition,
                                        engine::Vec3& pathDirection) const;

    /// The start of the nearest segment, or null.
    engine::SceneObject* FindClosestPointOnPathWithTransform(engine::Vec3 targetPosition,
                                                             engine::Vec3& pathDirection) const;

    /// The way the road runs ahead of the player, whichever way the car faces. Not normalised, and
    /// zero when too few points are near.
    [[nodiscard]] engine::Vec3 GetPathAngle() const;

    /// Turns `object` along GetPathAngle, if there is one.
    void FaceAlongPath(engine::SceneObject& object) const;

    // Points of `closestPathPointsToPlayer`, or null.
    [[nodiscard]] engine::SceneObject* GetFirstClosestPoint() const;
    [[nodiscard]] engine::SceneObject* GetMiddleClosestPoint(engine::SceneObject* target) const;
    [[nodiscard]] engine::SceneObject* GetLastClosestPoint() const;

    /// The piece that a path point belongs to, or null.
    [[nodiscard]] static Vexar_CurvedRoad* FindRoadByTransform(const engine::SceneObject& point);
    [[nodiscard]] Vexar_CurvedRoad* FindRoadByPlayer() const;

    /// Whether `other` is close by `target` or ahead of the way that `target` faces.
    [[nodiscard]] static bool IsInFront(const engine::SceneObject& target,
                                        const engine::SceneObject& other);

    /// Before the lanes, which are laid along the path.
    [[nodiscard]] int ExecutionOrder() const override { return -20; }

    engine::Handle<Vexar_Player> player;

    /// Every bone of the road, in the order of travel. Reordered whenever a piece is recycled.
    Polyline pathPoints;

    /// Those near and ahead of the player, in the same order.
    Polyline closestPathPointsToPlayer;

    /// The start of the segment that was nearest to the player at the last refresh.
    engine::Handle<engine::SceneObject> closestPathPointToPlayer;

    /// Seconds between refreshes.
    float interval = 0.5F;

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    void AddPath(const Vexar_CurvedRoad& road);
    void ProcessPath();
    void CheckPathPoints();

    double _nextTime = 0;
};

} // namespace highway
