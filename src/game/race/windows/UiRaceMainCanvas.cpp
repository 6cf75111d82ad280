/*
 * Picks the window that fits the state of the race. It waits for either outcome, and the first to
 * arrive ends the wait for both, so a late win cannot replace a loss or the reverse. A revival
 * starts the wait again and brings back the HUD.
 */
#include "game/race/windows/UiRaceMainCanvas.h"

#include "game/race/RaceSceneService.h"
#include "game/race/hud/UiRaceHUD.h"
#include "game/race/windows/UiLooseWindow.h"
#include "game/race/windows/UiWinWindow.h"

namespace game {

void UiRaceMainCanvas::Construct(RaceSceneService& raceSceneService) {
    _raceSceneService = raceSceneService;

    ListenForOutcome();
    raceSceneService.OnRevived.Subscribe(this, [this] {
        // The loss ended both subscriptions, so without this a revived race could finish with no
        // window.
        ListenForOutcome();
        ShowHud();
    });
}

void UiRaceMainCanvas::ShowHud() {
    Show<UiRaceHUD>();
}

void UiRaceMainCanvas::ShowWin() {
    Show<UiWinWindow>();
}

void UiRaceMainCanvas::ShowLoose() {
    Show<UiLooseWindow>();
}

void UiRaceMainCanvas::ListenForOutcome() {
    _raceSceneService->OnGameOver.Subscribe(this, [this] {
        StopListeningForOutcome();
        ShowLoose();
    });
    _raceSceneService->OnWinOver.Subscribe(this, [this] {
        StopListeningForOutcome();
        ShowWin();
    });
}

void UiRaceMainCanvas::StopListeningForOutcome() {
    // Only the outcomes are dropped; the subscription to OnRevived must outlive them.
    _raceSceneService->OnGameOver.Unsubscribe(this);
    _raceSceneService->OnWinOver.Unsubscribe(this);
}

} // namespace game
