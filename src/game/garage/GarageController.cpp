/*
 * Spawns the selected project's garage car and connects it to the camera and the tuning panel. The
 * car comes first, since its attachments feed the panel and its object is the camera's target.
 * After that, each folder the panel reports as opened selects a camera view.
 */
#include "game/garage/GarageController.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/garage/GarageCamera.h"
#include "game/garage/GaragePanel.h"
#include "game/garage/GarageSetup.h"
#include "game/tuning/CarAttachments.h"

namespace game {

void GarageController::Construct(core::ISaveService& saveService,
                                 LevelConfigLoader& levelConfigLoader,
                                 engine::Container& container) {
    _saveService = &saveService;
    _levelConfigLoader = &levelConfigLoader;
    _container = &container;
    engine::LogInfo("Save service initialized");
}

void GarageController::OnEnable() {
    garagePanel->OnFolderOpened.Subscribe(this, &GarageController::OnFolderOpened);
}

// The order matters: InitializeTuningPanel dereferences the attachments that SpawnCar finds.
void GarageController::OnFirstFrame() {
    SpawnCar();
    InitializeTuningPanel();
}

void GarageController::OnDisable() {
    garagePanel->OnFolderOpened.Unsubscribe(this);
}

void GarageController::SpawnCar() {
    // GetCached falls back to the saved selection when no project has been loaded yet.
    const auto& recipe = engine::LoadTemplate(_levelConfigLoader->GetCached().carForGarage);
    engine::SceneObject& car = engine::Instantiate(recipe, nullptr, _container);
    // GarageSetup is optional on a car, whereas CarAttachments is required below.
    if (const auto* setup = car.Get<GarageSetup>()) {
        setup->Setup();
    }

    _carAttachments = car.Require<CarAttachments>();
    // The save service is handed over before the panel receives the attachments.
    _carAttachments->SetSaveService(*_saveService);
    garageCamera->SetTarget(car);
}

void GarageController::InitializeTuningPanel() {
    garagePanel->Init(*_carAttachments, *_saveService);
}

void GarageController::OnFolderOpened(GarageCameraTargetPositions view) {
    garageCamera->SetCameraPosition(view);
}

} // namespace game
