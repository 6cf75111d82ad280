#pragma once

#include "core/save/ISaveService.h"
#include "core/scenes/ISceneService.h"
#include "engine/ui/Button.h"
#include "game/config/LevelConfigLoader.h"

namespace game {

/// The offer that takes the place of the race button: it adds the next car and opens its reveal.
class UiNextProjectPanel final : public engine::Component {
public:
    void Construct(LevelConfigLoader& configLoader, core::ISaveService& saveService,
                   core::ISceneService& sceneService);

    engine::Handle<engine::Button> changeSceneButton;

private:
    void OnFirstFrame() override;
    void TakeNextProject();

    LevelConfigLoader* _configLoader = nullptr;
    core::ISaveService* _saveService = nullptr;
    core::ISceneService* _sceneService = nullptr;
};

} // namespace game
