/*
 * Runs the nitro button through its cycle: a click disables it and starts the burn, ticks of the
 * service's timer move the bar, and the timer's completion enables it again. The first frame
 * begins in the ready state, with a full bar.
 */
#include "game/race/hud/UINitroPanel.h"

#include <fmt/format.h>

#include "game/race/NitroService.h"

namespace game {

void UINitroPanel::Construct(NitroService& nitroService) {
    _nitroService = nitroService;
}

void UINitroPanel::UpdateAvailableCount() {
    ownedText->text = fmt::format("x{}", _nitroService->GetOwnedCount());
}

void UINitroPanel::OnFirstFrame() {
    activateButton->onClick.Subscribe(this, &UINitroPanel::OnNitroClicked);
    _nitroService->Timer().Ticked.Subscribe(this, &UINitroPanel::ShowProgress);
    _nitroService->Timer().OnComplete.Subscribe(this, &UINitroPanel::ShowReady);
    ShowReady();
}

void UINitroPanel::OnNitroClicked() {
    // Disabled before the charge is used, so a second click cannot reach Activate during the burn.
    activateButton->SetInteractable(false);

    if (_nitroService->CanActivate()) {
        _nitroService->Activate();
        UpdateAvailableCount();
    }
}

void UINitroPanel::ShowProgress() {
    progressBar->fillAmount = _nitroService->GetProgress();
}

void UINitroPanel::ShowReady() {
    UpdateAvailableCount();
    activateButton->SetInteractable(true);
    progressBar->fillAmount = 1.0F;
}

} // namespace game
