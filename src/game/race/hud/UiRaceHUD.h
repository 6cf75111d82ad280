/*
 * Declares the race window, which joins the pause button to the popup service and the progress bar
 * to the race service. Construct must run before the first frame, where the subscriptions use both
 * services.
 */
#pragma once

#include "core/windows/UiWindow.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/race/RaceSceneService.h"
#include "ui/popups/IPopupService.h"

namespace game {

/// The window that is up while the race runs.
class UiRaceHUD final : public core::UiWindow {
public:
    void Construct(ui::IPopupService& popupService, RaceSceneService& raceSceneService);

    // Nothing to reset: the bar keeps the last progress it was given.
    void ResetState() override {}

    engine::Handle<engine::Button> pauseButton;
    engine::Handle<engine::Slider> raceProgressBar;

private:
    void OnFirstFrame() override;
    void OpenPause();
    void ShowProgress(float progress);

    engine::Handle<ui::IPopupService> _popupService;
    engine::Handle<RaceSceneService> _raceSceneService;
};

} // namespace game
