/*
 * Shows the lost race's window after a short delay, with the race's number in its title. Its
 * buttons restart the race or leave for the idle scene, while a watched video revives the race
 * instead.
 */
#include "game/race/windows/UiLooseWindow.h"

#include <fmt/format.h>

#include "engine/async/Wait.h"
#include "game/progress/CarSavable.h"
#include "game/race/RaceSceneService.h"

namespace game {

namespace {

constexpr float SHOW_DELAY = 0.4F;

} // namespace

void UiLooseWindow::Construct(core::ISceneService& sceneService, core::ISaveService& saveService,
                              RaceSceneService& raceSceneService) {
    _sceneService = sceneService;
    _saveService = saveService;
    _raceSceneService = raceSceneService;
}

void UiLooseWindow::Show() {
    // The delay runs in unscaled time, so the window still comes up if game time is stopped.
    engine::CallAfter(
        this, SHOW_DELAY, [this] { UiWindow::Show(); }, engine::Clock::Unscaled);
}

void UiLooseWindow::ResetState() {
    const int race = _saveService->GetData<CarSavable>().Value().CurrentCar().raceDone;
    // The template is a field, not a literal, so fmt checks it only when it runs; a malformed one
    // throws here.
    title->text = fmt::format(fmt::runtime(titleTemplate), race);
}

void UiLooseWindow::GrantRewardAds() {
    // Nothing is hidden here: UiRaceMainCanvas answers OnRevived by showing the HUD again.
    _raceSceneService->Revive();
}

void UiLooseWindow::OnFirstFrame() {
    restartButton->onClick.Subscribe(this, [this] { _sceneService->RestartSceneAsync(); });
    exitButton->onClick.Subscribe(this,
                                  [this] { _sceneService->SwitchScene(core::SceneKey::Idle); });
}

} // namespace game
