/*
 * Keeps a fixed set of road pieces running as an endless chain. Init lists the pieces, parents
 * them to one container and attaches each to the end point of the one before; from then on every
 * frame compares the main camera with the pieces' ends and moves a passed piece behind the last
 * one. The container's child order is the near-to-far order that visibility goes by, while
 * spawnedRoads keeps its first order.
 */
#include "highway/road/Vexar_CurvedRoadManager.h"

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Find.h"

namespace highway {

using engine::SceneObject;

namespace {

constexpr const char* CONTAINER_NAME = "Vexar_CurvedRoads";
constexpr std::size_t SHORTEST_CHAIN = 3;

/// How far past a piece's end the camera goes before the piece is moved, in metres.
constexpr float RECYCLE_DISTANCE = 100;

// Held per run and not in the manager, so listeners can subscribe before a manager exists.
struct RoadEvents {
    engine::Event<const RoadList&> allAligned;
    engine::Event<Vexar_CurvedRoad&> oneAligned;
};

// Both tests must hold: an end 120 m behind the camera counts, one 80 m behind does not, nor does
// one 120 m ahead of it.
bool IsInFront(const SceneObject& target, const SceneObject& other) {
    const engine::Vec3 way = other.Position() - target.Position();
    return glm::length(way) >= RECYCLE_DISTANCE && glm::dot(way, target.Forward()) > 0;
}

void Attach(Vexar_CurvedRoad& road, const Vexar_CurvedRoad& previous) {
    road.Object().SetPose(previous.endPoint->Position(), previous.endPoint->Rotation());
}

} // namespace

Vexar_CurvedRoadManager* Vexar_CurvedRoadManager::Instance() {
    return engine::FindInstance<Vexar_CurvedRoadManager>();
}

engine::Event<const RoadList&>& Vexar_CurvedRoadManager::OnAllRoadsAligned() {
    return engine::PerRun<RoadEvents>().allAligned;
}

engine::Event<Vexar_CurvedRoad&>& Vexar_CurvedRoadManager::OnRoadAligned() {
    return engine::PerRun<RoadEvents>().oneAligned;
}

void Vexar_CurvedRoadManager::Init(const std::vector<Vexar_CurvedRoad*>& pieces) {
    if (pieces.empty()) {
        engine::LogError("The road needs at least one piece");
        return;
    }

    roads.clear();
    for (Vexar_CurvedRoad* piece : pieces) {
        roads.push_back({piece});
    }
    CreateRoads();
}

void Vexar_CurvedRoadManager::CreateRoads() {
    spawnedRoadsContainer = SceneObject::FindInScene(CONTAINER_NAME);
    if (!spawnedRoadsContainer) {
        spawnedRoadsContainer = SceneObject::Create(CONTAINER_NAME);
    }
    spawnedRoadsContainer->SetPose({}, {});

    do {
        for (const auto& [road] : roads) {
            Add(*road);
            road->Object().SetParent(spawnedRoadsContainer.Get());
        }
        for (std::size_t i = 1; i < spawnedRoads.size(); ++i) {
            Attach(*spawnedRoads[i], *spawnedRoads[i - 1]);
        }
    } while (spawnedRoads.size() < SHORTEST_CHAIN);

    OnAllRoadsAligned().Invoke(spawnedRoads);
    UpdateVisibility();
}

void Vexar_CurvedRoadManager::AnimateRoads() {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) {
        return;
    }

    for (const auto& road : spawnedRoads) {
        if (IsInFront(*road->endPoint, camera->Object())) {
            Recycle(*road);
        }
    }
}

void Vexar_CurvedRoadManager::Recycle(Vexar_CurvedRoad& road) {
    // This reads lastRoad before the next line replaces it; the other way round the piece would be
    // attached to its own end. Until the first move lastRoad is empty, and the last entry of the
    // chain is the far end.
    Attach(road, lastRoad ? *lastRoad : *spawnedRoads.back());
    lastRoad = road;
    road.Object().SetAsLastSibling();

    OnRoadAligned().Invoke(road);
    UpdateVisibility();
}

// Goes by child order, so it has to run after each change of that order: with a count of 2,
// children 0 and 1 are active and the rest are off.
void Vexar_CurvedRoadManager::UpdateVisibility() const {
    for (int i = 0; i < spawnedRoadsContainer->ChildCount(); ++i) {
        spawnedRoadsContainer->Child(i).SetActive(i < visibleRoadCount);
    }
}

} // namespace highway
