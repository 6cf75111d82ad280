/*
 * Sums the path's length once, then answers each query by snapping the position to the path and
 * dividing the length walked up to that point by the total. With fewer than two points it logs an
 * error and reports 0 for every position.
 */
#include "game/race/RaceProgressTracker.h"

#include <limits>

#include "engine/log/Log.h"
#include "highway/road/Vexar_PathManager.h"

namespace game {

using engine::Vec3;
using highway::Vexar_PathManager;

RaceProgressTracker::RaceProgressTracker() : _pathPoints(Vexar_PathManager::Instance().pathPoints) {
    if (_pathPoints.size() < 2) {
        engine::LogError("TrackProgressTracker: Not enough path points to calculate progress!");
    }

    for (std::size_t next = 1; next < _pathPoints.size(); ++next) {
        _trackLength +=
            glm::distance(_pathPoints[next - 1]->Position(), _pathPoints[next]->Position());
    }
}

float RaceProgressTracker::GetProgress(Vec3 position) const {
    if (_pathPoints.size() < 2) {
        return 0.0F;
    }

    const Vec3 closest = Vexar_PathManager::Instance().FindClosestPointOnPath(position);
    float walked = 0.0F;
    float reached = 0.0F;
    float smallestDetour = std::numeric_limits<float>::infinity();

    // The segment that holds a point is the one that gets no longer by passing through it.
    for (std::size_t next = 1; next < _pathPoints.size(); ++next) {
        const Vec3 from = _pathPoints[next - 1]->Position();
        const Vec3 to = _pathPoints[next]->Position();
        const float length = glm::distance(from, to);
        const float detour = glm::distance(from, closest) + glm::distance(closest, to) - length;

        // On a straight path with points at 0, 100 and 250, a position at 160 has detours of 160 +
        // 60 - 100 = 120 and 60 + 90 - 150 = 0. The second segment wins: 100 + 60 = 160 reached, a
        // progress of 0.64.
        if (detour < smallestDetour) {
            smallestDetour = detour;
            reached = walked + glm::distance(from, closest);
        }
        walked += length;
    }
    return engine::InverseLerp(0.0F, _trackLength, reached);
}

} // namespace game
