/*
 * Turns a race's gate distances into positions on the road's path and spawns a gate at each. All
 * are placed as plain gates; the last one placed is then made the finish, and its position becomes
 * the end point. The path must have a point before Build is called, as the first is read unchecked
 * for the start.
 */
#include "game/race/TrackBuilder.h"

#include "engine/log/Log.h"
#include "game/race/RaceLevelConfig.h"
#include "highway/road/Vexar_PathManager.h"

namespace game {

using engine::Vec3;

namespace {

constexpr float METRES_PER_KILOMETRE = 1000.0F;

} // namespace

void TrackBuilder::Build(const RaceLevelConfig& config) {
    const highway::Polyline& pathPoints = highway::Vexar_PathManager::Instance().pathPoints;
    spawnedGates.clear();
    _fullDistance = 0.0F;
    _startPoint = pathPoints.at(0)->Position();

    for (const float kilometres : config.distance) {
        // The config gives gaps, so they are summed: 0.5 and 0.3 put gates at 500 and 800 metres.
        _fullDistance += kilometres * METRES_PER_KILOMETRE;

        const Vec3 position = GetPositionOnPath(pathPoints, _fullDistance);
        // Zero means that the path ended too soon. The gate is skipped, but its distance still
        // counts.
        if (position == Vec3(0)) {
            engine::LogWarning("Failed to place gate at distance {}.", _fullDistance);
        } else {
            PlacePassGate(position);
        }
    }

    engine::LogInfo("Final Distance = {}", _fullDistance);
    if (!spawnedGates.empty()) {
        MarkFinish(*spawnedGates.back());
    }
}

Vec3 TrackBuilder::GetPositionOnPath(const highway::Polyline& pathPoints, float targetDistance) {
    float walked = 0.0F;
    for (std::size_t next = 1; next < pathPoints.size(); ++next) {
        const Vec3 from = pathPoints[next - 1]->Position();
        const Vec3 to = pathPoints[next]->Position();
        const float end = walked + glm::distance(from, to);

        if (targetDistance <= end) {
            // A target of 160 on a segment from 100 to 250 lies 60 / 150 = 0.4 of the way along.
            return engine::Lerp(from, to, engine::InverseLerp(walked, end, targetDistance));
        }
        walked = end;
    }
    return Vec3(0);
}

RaceGate& TrackBuilder::SpawnGate(Vec3 position) const {
    return engine::Instantiate(gateTemplate, position, engine::Quat()).Require<RaceGate>();
}

void TrackBuilder::PlacePassGate(Vec3 position) {
    RaceGate& gate = SpawnGate(position);
    gate.Object().SetName(fmt::format("{}_Pass_{}", gate.Name(), spawnedGates.size()));
    gate.SetFinish(false);
    spawnedGates.emplace_back(gate);
}

void TrackBuilder::MarkFinish(RaceGate& gate) {
    _lastPoint = gate.Object().Position();
    gate.Object().SetName(gate.Name() + "_Finish");
    gate.SetFinish(true);
}

} // namespace game
