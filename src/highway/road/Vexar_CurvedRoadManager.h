#pragma once

#include <vector>

#include "highway/road/Vexar_CurvedRoad.h"

namespace highway {

using RoadList = std::vector<engine::Handle<Vexar_CurvedRoad>>;

/// The treadmill that makes the road endless: a piece that the main camera has left well behind is
/// moved to the far end of the chain.
class Vexar_CurvedRoadManager final : public engine::Component {
public:
    struct RoadObjects {
        engine::Handle<Vexar_CurvedRoad> road;
    };

    /// Null in a scene without one.
    [[nodiscard]] static Vexar_CurvedRoadManager* Instance();

    /// Raised inside Init, with `spawnedRoads`.
    [[nodiscard]] static engine::Event<const RoadList&>& OnAllRoadsAligned();

    /// A piece has been moved to the far end.
    [[nodiscard]] static engine::Event<Vexar_CurvedRoad&>& OnRoadAligned();

    /// Chains the pieces, starting where the first one stands. Call it once the path and the lanes
    /// are enabled and before the player is spawned. No pieces at all is logged as an error.
    void Init(const std::vector<Vexar_CurvedRoad*>& pieces);

    void Add(Vexar_CurvedRoad& value) { spawnedRoads.emplace_back(value); }

    /// How many pieces are active, counted from the camera forward.
    int visibleRoadCount = 2;

    std::vector<RoadObjects> roads;

    /// The chain in its first order. Fewer than three pieces are listed more than once.
    RoadList spawnedRoads;

    /// The piece that was last moved to the far end.
    engine::Handle<Vexar_CurvedRoad> lastRoad;

    /// Its children are the pieces, from the nearest to the farthest.
    engine::Handle<engine::SceneObject> spawnedRoadsContainer;

private:
    void OnFrame() override { AnimateRoads(); }

    void CreateRoads();
    void AnimateRoads();
    void Recycle(Vexar_CurvedRoad& road);
    void UpdateVisibility() const;
};

} // namespace highway
