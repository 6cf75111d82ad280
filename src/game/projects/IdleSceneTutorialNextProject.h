#pragma once

#include "core/analytics/IAnalyticsService.h"
#include "core/save/ISaveService.h"
#include "core/scenes/ISceneService.h"
#include "engine/scene/SceneObject.h"
#include "game/progress/CarSavable.h"
#include "game/race/RatingService.h"
#include "ui/dialog/IDialogTutorialSystem.h"

namespace game {

/// Points the player at the offer of the second car, and lasts until they leave the scene.
class IdleSceneTutorialNextProject final : public engine::Component {
public:
    void Construct(ui::IDialogTutorialSystem& dialogTutorialSystem, core::ISaveService& saveService,
                   const RaceRatingConfig& ratingConfig, core::ISceneService& sceneService,
                   core::IAnalyticsService& analyticsService);

    engine::Handle<engine::SceneObject> uiNextProjectPanel;

    /// The dimming; the offer is lifted into its parent, above it.
    engine::Handle<engine::SceneObject> blackScreen;

private:
    void OnFirstFrame() override { StartIfDue(); }
    void StartIfDue();
    engine::Task<> Start();
    void OnAskedForNextAction(int message);

    ui::IDialogTutorialSystem* _dialogTutorialSystem = nullptr;
    CarSavable* _car = nullptr;
    const RaceRatingConfig* _ratingConfig = nullptr;
    core::ISceneService* _sceneService = nullptr;
    core::IAnalyticsService* _analyticsService = nullptr;
};

} // namespace game
