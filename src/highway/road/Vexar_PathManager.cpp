/*
 * Gathers the bones of all road pieces into one line sorted by z and answers questions about it.
 * The bones are added when the road is first aligned; after that, each recycled piece and a timer
 * trigger a refresh, which sorts the line, picks the points near the player and turns this object
 * along them. The heading comes from that near list, while the closest-point searches use the
 * whole line, so both are only as fresh as the last refresh.
 */
#include "highway/road/Vexar_PathManager.h"

#include "engine/scene/Find.h"
#include "engine/scene/Time.h"
#include "highway/player/Vexar_Events.h"
#include "highway/player/Vexar_Player.h"

namespace highway {

using engine::SceneObject;
using engine::Vec3;

namespace {

// In metres: how far ahead points count as near, and within which they do so even behind.
constexpr float NEAR_DISTANCE = 125;
constexpr float ALWAYS_NEAR_DISTANCE = 20;

} // namespace

Vexar_PathManager& Vexar_PathManager::Instance() {
    return engine::FindOrCreateInstance<Vexar_PathManager>();
}

Vec3 Vexar_PathManager::FindClosestPointOnPath(Vec3 targetPosition) const {
    return ClosestPointOn(pathPoints, targetPosition).position;
}

Vec3 Vexar_PathManager::FindClosestPointOnPath(Vec3 targetPosition, Vec3& pathDirection) const {
    const PointOnLine closest = ClosestPointOn(pathPoints, targetPosition);
    pathDirection = closest.direction;
    return closest.position;
}

SceneObject* Vexar_PathManager::FindClosestPointOnPathWithTransform(Vec3 targetPosition,
                                                                    Vec3& pathDirection) const {
    const PointOnLine closest = ClosestPointOn(pathPoints, targetPosition);
    pathDirection = closest.direction;
    return closest.segmentStart;
}

Vec3 Vexar_PathManager::GetPathAngle() const {
    SceneObject* first = GetFirstClosestPoint();
    return first != nullptr ? GetMiddleClosestPoint(first)->Position() - first->Position() : Vec3{};
}

void Vexar_PathManager::FaceAlongPath(SceneObject& object) const {
    if (const Vec3 heading = GetPathAngle(); !IsZero(heading)) {
        object.SetRotation(engine::LookRotation(heading));
    }
}

SceneObject* Vexar_PathManager::GetFirstClosestPoint() const {
    return closestPathPointsToPlayer.empty() ? nullptr : closestPathPointsToPlayer.front().Get();
}

SceneObject* Vexar_PathManager::GetMiddleClosestPoint(SceneObject* target) const {
    const Polyline& points = closestPathPointsToPlayer;
    const auto place = std::ranges::find(points, target, &engine::Handle<SceneObject>::Get);
    // For the first of ten points the index is (10 - 0 - 1) / 3 = 3, about a third of the way
    // along the near list. With three points or fewer it is 0, the first point itself, and
    // GetPathAngle then returns zero.
    return place != points.end() ? points[(points.end() - place - 1) / 3].Get() : target;
}

SceneObject* Vexar_PathManager::GetLastClosestPoint() const {
    return closestPathPointsToPlayer.empty() ? nullptr : closestPathPointsToPlayer.back().Get();
}

Vexar_CurvedRoad* Vexar_PathManager::FindRoadByTransform(const SceneObject& point) {
    if (const auto* manager = Vexar_CurvedRoadManager::Instance()) {
        for (const auto& road : manager->spawnedRoads) {
            // Bones sit below their piece in the hierarchy, so ancestry tells the owner without a
            // search through each piece's bones.
            if (point.IsChildOf(road->Object())) {
                return road.Get();
            }
        }
    }
    return nullptr;
}

Vexar_CurvedRoad* Vexar_PathManager::FindRoadByPlayer() const {
    return closestPathPointToPlayer ? FindRoadByTransform(*closestPathPointToPlayer) : nullptr;
}

bool Vexar_PathManager::IsInFront(const SceneObject& target, const SceneObject& other) {
    const Vec3 way = other.Position() - target.Position();
    // The distance test comes first, so points up to 20 m behind the target still pass and the
    // near list can begin just behind the car.
    return glm::length(way) < ALWAYS_NEAR_DISTANCE ||
           glm::dot(engine::Normalized(way), target.Forward()) > 0;
}

void Vexar_PathManager::OnEnable() {
    // This event is raised inside Init, so the subscription has to exist before the road is built.
    // The handler only adds points; their order is settled by the next ProcessPath.
    Vexar_CurvedRoadManager::OnAllRoadsAligned().Subscribe(this, [this](const RoadList& roads) {
        for (const auto& road : roads) {
            AddPath(*road);
        }
    });
    Vexar_CurvedRoadManager::OnRoadAligned().Subscribe(this, &Vexar_PathManager::ProcessPath);
    Vexar_Events::Instance().OnPlayerSpawned.Subscribe(this,
                                                       [this](Vexar_Player& car) { player = car; });
}

void Vexar_PathManager::OnFrame() {
    if (engine::Time::Now() >= _nextTime) {
        // A long stall is not made up for refresh by refresh. With 10 due and an interval of 0.5,
        // a frame at 10.1 sets 10.5, but a frame at 14 sets 14, so just one extra refresh follows.
        _nextTime = std::max(_nextTime + interval, engine::Time::Now());
        ProcessPath();
    }
}

void Vexar_PathManager::OnDisable() {
    Vexar_CurvedRoadManager::OnAllRoadsAligned().Unsubscribe(this);
    Vexar_CurvedRoadManager::OnRoadAligned().Unsubscribe(this);
    Vexar_Events::Instance().OnPlayerSpawned.Unsubscribe(this);
}

void Vexar_PathManager::AddPath(const Vexar_CurvedRoad& road) {
    for (const auto& bone : road.bones) {
        // A short chain lists the same piece more than once, and a repeated bone would make a
        // segment of no length.
        if (bone && std::ranges::find(pathPoints, bone) == pathPoints.end()) {
            pathPoints.push_back(bone);
        }
    }
}

void Vexar_PathManager::ProcessPath() {
    // Runs even without a player, so that searches on the line stay right after a piece has moved.
    pathPoints = SortByZPosition(std::move(pathPoints));
    if (!player) {
        return;
    }

    CheckPathPoints();
    // Searched on the whole line and not on the near list, so the segment may start behind the
    // car.
    closestPathPointToPlayer = ClosestPointOn(pathPoints, player->Object().Position()).segmentStart;
    FaceAlongPath(Object());
}

void Vexar_PathManager::CheckPathPoints() {
    const SceneObject& car = player->Object();

    closestPathPointsToPlayer.clear();
    // Walking the sorted line keeps the near list in order of travel, which the first, middle and
    // last point lookups depend on.
    for (const auto& point : pathPoints) {
        if (glm::distance(point->Position(), car.Position()) < NEAR_DISTANCE &&
            IsInFront(car, *point)) {
            closestPathPointsToPlayer.push_back(point);
        }
    }
}

} // namespace highway
