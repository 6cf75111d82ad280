#include "game/race/entry/RaceTutorial.h"

#include "engine/log/Log.h"
#include "game/progress/MilesSavable.h"
#include "game/race/entry/UiRacePanel.h"

namespace game {

namespace {

constexpr int ANALYTICS_TUTORIAL = 3;
constexpr int DIALOG = 4;

} // namespace

void RaceTutorial::Construct(core::ISaveService& saveService, ui::IDialogTutorialSystem& dialogs,
                             core::IAnalyticsService& analyticsService) {
    _miles = &saveService.GetData<MilesSavable>();
    _dialogs = dialogs;
    _analyticsService = analyticsService;
}

void RaceTutorial::OnCreate() {
    if (IsUnlockReached()) {
        Object().SetActive(false);
        return;
    }

    _miles->OnChanged.Subscribe(this, &RaceTutorial::OnMilesChanged);
    uiRacePanel->OnClicked.Subscribe(this, &RaceTutorial::OnRaceClicked);
}

bool RaceTutorial::IsUnlockReached() const {
    return _miles->Value().distance >= uiRacePanel->UnlockRaceMiles;
}

void RaceTutorial::OnMilesChanged() {
    // The bubble stops the miles, so the button must have unlocked before it opens: beneath the
    // dimming there is no other way out. Another tutorial's bubble is left to finish.
    if (IsUnlockReached() && uiRacePanel->goRaceButton->IsInteractable() &&
        !_dialogs->IsDialogOpen()) {
        _miles->OnChanged.Unsubscribe(this);
        Begin();
    }
}

void RaceTutorial::Begin() {
    _analyticsService->TutorialStartStep(ANALYTICS_TUTORIAL, 1);
    bounce->SetEnabled(true);
    _dialogs->ShowTutorial(DIALOG, ui::TutorialType::Tutorial2, false);

    background->SetActive(true);
    raceButton->SetParent(background->Parent());
}

void RaceTutorial::OnRaceClicked() {
    uiRacePanel->OnClicked.Unsubscribe(this);
    engine::LogInfo("Click");
    _dialogs->FinishDialogTutorial(true);
}

} // namespace game
