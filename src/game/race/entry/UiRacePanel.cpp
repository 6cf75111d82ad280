/*
 * Fills the race button's texts and keeps the button locked until enough miles are driven.
 * Construct fills the texts and has them refilled when the car's save changes; the first frame
 * wires up the button and the miles. A click then either starts the race or, when the rating does
 * not cover it, opens a low-rating popup.
 */
#include "game/race/entry/UiRacePanel.h"

#include <fmt/format.h>

#include "engine/text/NumberFormat.h"
#include "game/progress/CarSavable.h"
#include "game/progress/MilesSavable.h"
#include "game/race/RatingService.h"

namespace game {

namespace {

/// A smaller goal is the race that opens the next project, which is reached rather than won.
constexpr int WHOLE_LADDER_GOAL = 15;

} // namespace

void UiRacePanel::Construct(RatingService& ratingService, ui::IPopupService& popupService,
                            core::ISceneService& sceneService, core::ISaveService& saveService) {
    _ratingService = ratingService;
    _popupService = popupService;
    _sceneService = sceneService;
    _saveService = saveService;

    // The rating stays on the HUD while the next project's offer hides this panel.
    saveService.GetData<CarSavable>().OnChanged.Subscribe(this, &UiRacePanel::Refresh);
    Refresh();
}

void UiRacePanel::OnFirstFrame() {
    goRaceButton->onClick.Subscribe(this, &UiRacePanel::GoRace);
    _saveService->GetData<MilesSavable>().OnChanged.Subscribe(this, &UiRacePanel::CheckUnlock);
    SetLocked(true);
}

void UiRacePanel::Refresh() {
    const int goal = _ratingService->GetMaxLevel();

    unlockAt->text = fmt::format("UNLOCK AT {}mi", UnlockRaceMiles);
    ratingText->text = engine::FormatGrouped(_ratingService->GetRating());
    // With 3 races done, a goal of 8 reads "3/7", while a goal of 15 reads "3/15".
    raceProgressText->text = fmt::format("{}/{}", _ratingService->GetRaceDone(),
                                         goal < WHOLE_LADDER_GOAL ? goal - 1 : goal);
    difficultyText->text = _ratingService->GetDifficulty();
}

void UiRacePanel::CheckUnlock() {
    auto& miles = _saveService->GetData<MilesSavable>();
    // At exactly the mark the button stays locked. Once past it the panel stops listening, so
    // later changes of the miles do no more work here.
    if (miles.Value().distance > UnlockRaceMiles) {
        SetLocked(false);
        miles.OnChanged.Unsubscribe(this);
    }
}

void UiRacePanel::SetLocked(bool isLocked) {
    lockGO->SetActive(isLocked);
    goRaceButton->SetInteractable(!isLocked);
}

void UiRacePanel::GoRace() {
    if (_ratingService->CoversNextRace()) {
        // Raised before the switch is requested; RaceTutorial finishes its dialog on it.
        OnClicked.Invoke();
        _sceneService->SwitchScene(core::SceneKey::Race);
    } else {
        _popupService->ShowPopupAsync(ui::PopupKeys::LOW_RACE_RATING_POP_UP);
    }
}

} // namespace game
