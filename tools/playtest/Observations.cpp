/*
 * Reads the scene, the curtain, the popups and the player's car straight from the running engine,
 * without changing them. Each call looks its source up afresh and keeps nothing, so results stay
 * right across a change of scene. A source that is absent gives an empty or zero result instead of
 * an error.
 */
#include "tools/playtest/Observations.h"

#include "core/scenes/CurtainService.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneLoader.h"
#include "highway/lanes/Vexar_LaneManager.h"
#include "ui/popups/IPopupService.h"
#include "vehicle/Drovik_CarController.h"

namespace playtest {
namespace {

float DistanceToNearestLane(engine::Vec3 position) {
    std::vector<float> distances;
    if (const auto* manager = highway::Vexar_LaneManager::Instance()) {
        for (const auto& [lane] : manager->lanes) {
            const engine::Vec3 way = lane->FindClosestPointOnPath(position) - position;
            // Height is left out, so only the distance across the ground counts: a way of (3, 10,
            // 4) gives 5.
            distances.push_back(std::hypot(way.x, way.z));
        }
    }
    // The minimum of an empty range is undefined, so a road without lanes is answered here.
    return distances.empty() ? 0 : std::ranges::min(distances);
}

} // namespace

std::string Scene() {
    return engine::Scenes().ActiveName();
}

float Curtain() {
    const auto* curtain = engine::Scenes().ActiveContainer().TryResolve<core::CurtainService>();
    return curtain != nullptr ? curtain->Opacity() : 0;
}

std::vector<std::string> Popups() {
    const auto* popups = engine::Scenes().ActiveContainer().TryResolve<ui::IPopupService>();
    return popups != nullptr ? popups->OpenPopupIds() : std::vector<std::string>();
}

std::optional<CarReading> Car() {
    const auto* car = engine::FindComponent<vehicle::Drovik_CarController>();
    if (car == nullptr) {
        return std::nullopt;
    }

    const engine::Vec3 position = car->Object().Position();
    // One position serves both the reading and the lane distance, so the two agree.
    return CarReading{car->speed, car->currentGear, position, DistanceToNearestLane(position)};
}

} // namespace playtest
