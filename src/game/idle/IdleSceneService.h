#pragma once

#include "core/save/ISaveService.h"
#include "core/scenes/CurtainService.h"
#include "engine/async/Task.h"
#include "engine/injection/Lifecycle.h"
#include "game/car/IPlayerCarService.h"
#include "game/config/LevelConfigLoader.h"
#include "game/idle/SplinePathFollower.h"

namespace game {

/// Sets the idle scene up behind the curtain: the current project's road, its car and the camera.
class IdleSceneService final : public engine::IInitializable {
public:
    IdleSceneService(LevelConfigLoader& configLoader, IPlayerCarService& carService,
                     core::CurtainService& curtain, core::ISaveService& saveService,
                     SplinePathFollower& cameraAnchor);

    void Initialize() override { SetUp(); }

private:
    engine::Task<> SetUp();

    LevelConfigLoader& _configLoader;
    IPlayerCarService& _carService;
    core::CurtainService& _curtain;
    core::ISaveService& _saveService;
    SplinePathFollower& _cameraAnchor;
};

} // namespace game
