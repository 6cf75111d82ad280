/*
 * Switches a car's close-up cameras by slot id, turning all of them off before one is turned on.
 */
#include "game/tuning/TuningCamerasSwitcher.h"

#include <algorithm>

#include "engine/render/VirtualCamera.h"
#include "engine/scene/SceneObject.h"
#include "game/tuning/TuningConfig.h"

namespace game {

const std::string& TuningCameraItem::SlotID() const {
    return config->id;
}

void TuningCamerasSwitcher::TurnOn(std::string_view id) {
    TurnOffAll();

    // The search reads the config of one camera after another until an id matches, so the configs
    // must be set before this runs.
    const auto item = std::ranges::find(cameras, id, &TuningCameraItem::SlotID);
    if (item != cameras.end()) {
        item->camera->Object().SetActive(true);
    }
}

void TuningCamerasSwitcher::TurnOffAll() {
    for (const TuningCameraItem& item : cameras) {
        item.camera->Object().SetActive(false);
    }
}

void TuningCamerasSwitcher::FillContent() {
    cameras.clear();
    // Cameras that are switched off must be found too, since that is how TurnOffAll() leaves them.
    for (auto* camera :
         Object().GetAllInChildren<engine::VirtualCamera>(engine::Search::IncludeInactive)) {
        cameras.push_back({.camera = camera});
    }
}

} // namespace game
