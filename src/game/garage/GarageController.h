/*
 * Declares the component that links the garage's car, camera and panel. Construct must supply the
 * services before the first frame, when the car is spawned from them.
 */
#pragma once

#include "engine/injection/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/config/LevelConfigLoader.h"
#include "game/garage/GarageCameraTargetPositions.h"

namespace game {

class CarAttachments;
class GarageCamera;
class GaragePanel;

/// Puts the current car on the garage's stage, and turns the camera to each folder that is opened.
class GarageController final : public engine::Component {
public:
    void Construct(core::ISaveService& saveService, LevelConfigLoader& levelConfigLoader,
                   engine::Container& container);

    engine::Handle<GarageCamera> garageCamera;
    // Must be set before the component is enabled, because OnEnable subscribes to it.
    engine::Handle<GaragePanel> garagePanel;

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

    void SpawnCar();
    void InitializeTuningPanel();
    void OnFolderOpened(GarageCameraTargetPositions view);

    // Empty until SpawnCar has run.
    engine::Handle<CarAttachments> _carAttachments;
    core::ISaveService* _saveService = nullptr;
    LevelConfigLoader* _levelConfigLoader = nullptr;
    // Passed on to Instantiate when the car is spawned.
    engine::Container* _container = nullptr;
};

} // namespace game
