/*
 * Lists the lanes below its object, passes the road's alignment events on to them, and finds the
 * lane nearest to an object. A full alignment makes waypoints, and a single road's alignment moves
 * the existing ones. Queries depend on both steps, since a lane needs two waypoints before it can
 * be measured.
 */
#include "highway/lanes/Vexar_LaneManager.h"

#include "engine/log/Log.h"
#include "engine/scene/Find.h"
#include "highway/road/Vexar_PathManager.h"

namespace highway {

using engine::Search;
using engine::Vec3;

Vexar_LaneManager* Vexar_LaneManager::Instance() {
    return engine::FindInstance<Vexar_LaneManager>();
}

Vec3 Vexar_LaneManager::FindClosestPointOnLane(const Vexar_Lane* lane, Vec3 targetPosition,
                                               Vec3& pathDirection) const {
    const auto isAsked = [lane](const Lane& listed) { return listed.lane == lane; };
    if (lane == nullptr || std::ranges::none_of(lanes, isAsked)) {
        pathDirection = engine::FORWARD;
        return {};
    }
    return lane->FindClosestPointOnPath(targetPosition, pathDirection);
}

const Vexar_LaneManager::Lane* Vexar_LaneManager::FindLaneByPoint2(
    const engine::SceneObject& point) const {
    const Lane* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();

    for (const Lane& listed : lanes) {
        // An unlaid lane would answer with the zero vector, and could then win for an object near
        // the world's origin.
        if (!listed.lane || listed.lane->points.size() < 2) {
            continue;
        }

        const Vec3 closest = listed.lane->FindClosestPointOnPath(point.Position());
        // The strict comparison keeps the lane listed first when two are equally far away.
        if (const float distance = glm::distance(closest, point.Position());
            distance < nearestDistance) {
            nearest = &listed;
            nearestDistance = distance;
        }
    }

    if (nearest == nullptr) {
        engine::LogError("Can't find point on the lane. Scene should have at least one lane");
    }
    return nearest;
}

Vexar_Lane* Vexar_LaneManager::FindLaneByPoint(const engine::SceneObject& point) const {
    const Lane* nearest = FindLaneByPoint2(point);
    return nearest != nullptr ? nearest->lane.Get() : nullptr;
}

int Vexar_LaneManager::GetLaneIndex(const Lane* lane) const {
    // Compares addresses, not contents, so the record must be the one inside `lanes`; a copy gives
    // 0, which is also the first lane's index.
    const auto place = std::ranges::find(lanes, lane, [](const Lane& listed) { return &listed; });
    return place != lanes.end() ? static_cast<int>(place - lanes.begin()) : 0;
}

void Vexar_LaneManager::GetLanes() {
    // Refilling the list invalidates the record pointers that FindLaneByPoint2 has handed out.
    lanes.clear();
    for (Vexar_Lane* lane : Object().GetAllInChildren<Vexar_Lane>(Search::IncludeInactive)) {
        lanes.push_back({lane});
    }
}

void Vexar_LaneManager::ResetLanes(const std::vector<float>& offsets) {
    for (Vexar_Lane* lane : Object().GetAllInChildren<Vexar_Lane>(Search::IncludeInactive)) {
        // Destroyed at once, because GetLanes searches the same children at the end of this method
        // and must not list the old lanes.
        lane->Object().DestroyNow();
    }

    for (std::size_t i = 0; i < offsets.size(); ++i) {
        engine::SceneObject& lane = Object().AddChild(fmt::format("Lane_{}", i + 1));
        // The lane takes its world x as its offset when its first waypoints are made, so it has to
        // be in place before then.
        lane.SetPosition(lane.Position() + engine::RIGHT * offsets[i]);
        // With the default offsets, the lanes at -4.8 and -1.6 become left-side lanes.
        lane.Add<Vexar_Lane>().leftSide = offsets[i] < 0;
    }
    GetLanes();
}

void Vexar_LaneManager::CreateWaypoints() {
    for (const auto& [lane] : lanes) {
        if (lane) {
            lane->CreateWaypoints(Vexar_PathManager::Instance().pathPoints);
        }
    }
}

void Vexar_LaneManager::UpdateWaypoints() {
    for (const auto& [lane] : lanes) {
        if (lane) {
            lane->UpdateWaypoints();
        }
    }
}

void Vexar_LaneManager::OnEnable() {
    Vexar_CurvedRoadManager::OnAllRoadsAligned().Subscribe(this,
                                                           &Vexar_LaneManager::CreateWaypoints);
    Vexar_CurvedRoadManager::OnRoadAligned().Subscribe(this, &Vexar_LaneManager::UpdateWaypoints);
}

void Vexar_LaneManager::OnDisable() {
    Vexar_CurvedRoadManager::OnAllRoadsAligned().Unsubscribe(this);
    Vexar_CurvedRoadManager::OnRoadAligned().Unsubscribe(this);
}

} // namespace highway
