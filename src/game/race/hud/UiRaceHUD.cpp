/*
 * Opens the pause popup from its button and moves the progress bar as the race service reports
 * progress.
 */
#include "game/race/hud/UiRaceHUD.h"

#include "game/race/RaceSceneService.h"

namespace game {

void UiRaceHUD::Construct(ui::IPopupService& popupService, RaceSceneService& raceSceneService) {
    _popupService = popupService;
    _raceSceneService = raceSceneService;
}

void UiRaceHUD::OnFirstFrame() {
    pauseButton->onClick.Subscribe(this, &UiRaceHUD::OpenPause);
    _raceSceneService->OnProgressChanged.Subscribe(this, &UiRaceHUD::ShowProgress);
}

void UiRaceHUD::OpenPause() {
    _popupService->ShowPopupAsync(ui::PopupKeys::PAUSE_POPUP);
}

void UiRaceHUD::ShowProgress(float progress) {
    // A negative progress means there is nothing to show and hides the bar; zero still shows it,
    // empty.
    raceProgressBar->Object().SetActive(progress >= 0);
    raceProgressBar->SetValue(progress);
}

} // namespace game
