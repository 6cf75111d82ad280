#pragma once

#include "core/save/ISaveService.h"
#include "core/scenes/ISceneService.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "game/config/LevelConfigLoader.h"
#include "game/race/RatingService.h"
#include "ui/popups/IPopupService.h"

namespace game {

class CarSavable;
class CarUpgradesGroup;

/// The idle screen's ways out: the garage, the settings, and the next race or the next project.
class UiIdleHud final : public engine::Component {
public:
    void Construct(core::ISaveService& saveService, RatingService& ratingService,
                   core::ISceneService& sceneService, const RaceRatingConfig& ratingConfig,
                   LevelConfigLoader& configLoader, ui::IPopupService& popupService);

    /// At most one of the two is shown.
    engine::Handle<engine::SceneObject> nextProjectPanel;
    engine::Handle<engine::SceneObject> racePanel;

    engine::Handle<engine::Button> goGarageButton;
    engine::Handle<engine::Button> settingsButton;
    const CarUpgradesGroup* upgradesGroup = nullptr;

private:
    void OnFirstFrame() override;
    void ShowOffer();
    [[nodiscard]] bool IsNextProjectDue() const;

    CarSavable* _cars = nullptr;
    RatingService* _ratingService = nullptr;
    core::ISceneService* _sceneService = nullptr;
    const RaceRatingConfig* _ratingConfig = nullptr;
    LevelConfigLoader* _configLoader = nullptr;
    ui::IPopupService* _popupService = nullptr;
};

} // namespace game
