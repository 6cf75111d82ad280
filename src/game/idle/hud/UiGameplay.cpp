/*
 * Shows either the HUD or the tuning shop, never both, as ShowTuning sets the two together;
 * leaving the shop also turns its cameras off.
 */
#include "game/idle/hud/UiGameplay.h"

#include "engine/async/Wait.h"
#include "game/tuning/TuningCamerasSwitcher.h"

namespace game {

namespace {

/// Long enough to see the button spring back.
constexpr float OPEN_DELAY_SECONDS = 0.1F;

} // namespace

void UiGameplay::OnFirstFrame() {
    // Sets a known start, whichever of the two the scene was saved with.
    ShowTuning(false);

    goTuningButton->onClick.Subscribe(this, [this] {
        engine::CallAfter(this, OPEN_DELAY_SECONDS, [this] { ShowTuning(true); });
    });
    goHudButton->onClick.Subscribe(this, &UiGameplay::LeaveTuning);
}

void UiGameplay::ShowTuning(bool isShown) {
    hud->SetActive(!isShown);
    tuning->SetActive(isShown);
}

void UiGameplay::LeaveTuning() {
    ShowTuning(false);
    _carService->CamerasSwitcher()->TurnOffAll();
}

} // namespace game
