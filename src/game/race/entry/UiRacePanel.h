#pragma once

#include "core/save/ISaveService.h"
#include "core/scenes/ISceneService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/race/RatingService.h"
#include "ui/popups/IPopupService.h"

namespace game {

/// The idle screen's race button. It is locked until the player has driven far enough.
class UiRacePanel final : public engine::Component {
public:
    void Construct(RatingService& ratingService, ui::IPopupService& popupService,
                   core::ISceneService& sceneService, core::ISaveService& saveService);

    float UnlockRaceMiles = 0.0F;

    engine::Handle<engine::Text> ratingText;
    engine::Handle<engine::Text> raceProgressText;
    engine::Handle<engine::Text> difficultyText;
    engine::Handle<engine::Text> unlockAt;
    engine::Handle<engine::Button> goRaceButton;
    engine::Handle<engine::SceneObject> lockGO;

    /// The race starts straight from the button, with no warning.
    engine::Event<> OnClicked;

private:
    void OnFirstFrame() override;

    void Refresh();
    void CheckUnlock();
    void SetLocked(bool isLocked);
    void GoRace();

    engine::Handle<RatingService> _ratingService;
    engine::Handle<ui::IPopupService> _popupService;
    engine::Handle<core::ISceneService> _sceneService;
    engine::Handle<core::ISaveService> _saveService;
};

} // namespace game
