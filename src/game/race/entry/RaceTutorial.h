#pragma once

#include "core/analytics/IAnalyticsService.h"
#include "core/save/ISaveService.h"
#include "engine/scene/Component.h"
#include "ui/dialog/IDialogTutorialSystem.h"

namespace game {

class MilesSavable;
class UiRacePanel;

/// Points at the race button in the drive during which it unlocks.
class RaceTutorial final : public engine::Component {
public:
    void Construct(core::ISaveService& saveService, ui::IDialogTutorialSystem& dialogs,
                   core::IAnalyticsService& analyticsService);

    /// Dims the screen; `raceButton` is lifted above it.
    engine::Handle<engine::SceneObject> background;
    engine::Handle<engine::SceneObject> raceButton;

    /// Animates the button while it is enabled.
    engine::Handle<engine::Component> bounce;
    engine::Handle<UiRacePanel> uiRacePanel;

private:
    void OnCreate() override;

    [[nodiscard]] bool IsUnlockReached() const;
    void OnMilesChanged();
    void Begin();
    void OnRaceClicked();

    MilesSavable* _miles = nullptr;
    engine::Handle<ui::IDialogTutorialSystem> _dialogs;
    engine::Handle<core::IAnalyticsService> _analyticsService;
};

} // namespace game
