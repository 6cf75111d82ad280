#pragma once

#include <functional>

#include "core/save/ISaveService.h"
#include "core/scenes/ISceneService.h"
#include "engine/ui/Button.h"
#include "game/config/LevelConfigLoader.h"
#include "ui/popups/IPopupService.h"

namespace game {

/// Opens the list of projects.
class UIProjectOpenButton final : public engine::Component {
public:
    void Construct(ui::IPopupService& popupService) { _popupService = &popupService; }

    engine::Handle<engine::Button> button;

private:
    void OnCreate() override;

    ui::IPopupService* _popupService = nullptr;
};

class UIProjectCloseButton final : public engine::Component {
public:
    engine::Handle<engine::Button> button;
    engine::Handle<ui::BasePopup> uiProjectPanel;

private:
    void OnCreate() override;
};

/// Makes an owned project the current one and starts the scene over with its car.
class UIProjectCardSelectButton final : public engine::Component {
public:
    void Construct(LevelConfigLoader& configLoader, core::ISaveService& saveService,
                   core::ISceneService& sceneService);

    /// `onSelected` runs first on every press, even for the current project.
    void SetCarIndex(int carIndex, std::function<void()> onSelected);

    engine::Handle<engine::Button> button;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Select();

    LevelConfigLoader* _configLoader = nullptr;
    core::ISaveService* _saveService = nullptr;
    core::ISceneService* _sceneService = nullptr;
    int _carIndex = 0;
    std::function<void()> _onSelected;
};

} // namespace game
