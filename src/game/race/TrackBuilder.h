#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "game/race/RaceGate.h"
#include "highway/road/Polyline.h"

namespace game {

struct RaceLevelConfig;

/// Sets a race's gates along the road. It does so once, so the first chain of road pieces must be
/// longer than the race.
class TrackBuilder final : public engine::Component {
public:
    void Build(const RaceLevelConfig& config);

    /// The point `targetDistance` metres along the path; zero when the path is shorter.
    [[nodiscard]] static engine::Vec3 GetPositionOnPath(const highway::Polyline& pathPoints,
                                                        float targetDistance);

    RaceGate& SpawnGate(engine::Vec3 position) const;

    /// Metres to the finish.
    [[nodiscard]] float FullDistance() const { return _fullDistance; }
    [[nodiscard]] engine::Vec3 StartPoint() const { return _startPoint; }
    [[nodiscard]] engine::Vec3 LastPoint() const { return _lastPoint; }

    /// Its root carries a RaceGate.
    engine::Template gateTemplate;
    std::vector<engine::Handle<RaceGate>> spawnedGates;

private:
    void PlacePassGate(engine::Vec3 position);
    void MarkFinish(RaceGate& gate);

    float _fullDistance = 0.0F;
    engine::Vec3 _startPoint;
    engine::Vec3 _lastPoint;
};

} // namespace game
