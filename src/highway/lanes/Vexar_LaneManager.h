#pragma once

#include <vector>

#include "highway/lanes/Vexar_Lane.h"

namespace highway {

/// Keeps the scene's lanes, which are its children, in step with the road.
class Vexar_LaneManager final : public engine::Component {
public:
    struct Lane {
        engine::Handle<Vexar_Lane> lane;
    };

    /// Where a car that has left the road is put back.
    static constexpr int RESPAWN_LANE = 1;

    /// Null in a scene without one.
    [[nodiscard]] static Vexar_LaneManager* Instance();

    /// The zero vector, and a direction of +z, for a lane that is not listed or not laid yet.
    engine::Vec3 FindClosestPointOnLane(const Vexar_Lane* lane, engine::Vec3 targetPosition,
                                        engine::Vec3& pathDirection) const;

    /// The lane that passes nearest to `point`. Null, with an error, when none is laid.
    [[nodiscard]] const Lane* FindLaneByPoint2(const engine::SceneObject& point) const;
    [[nodiscard]] Vexar_Lane* FindLaneByPoint(const engine::SceneObject& point) const;

    /// 0 for a record that is not one of `lanes`.
    [[nodiscard]] int GetLaneIndex(const Lane* lane) const;

    /// Lists the lanes below the manager, inactive ones included.
    void GetLanes();

    /// Replaces the lanes with one at each offset from the centre line, before the road is built.
    void ResetLanes(const std::vector<float>& offsets = {-4.8F, -1.6F, 1.6F, 4.8F});

    void CreateWaypoints();
    void UpdateWaypoints();

    /// After the path, which the lanes are laid along.
    [[nodiscard]] int ExecutionOrder() const override { return -10; }

    std::vector<Lane> lanes;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace highway
