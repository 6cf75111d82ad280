/*
 * Shows the player's health on two bars, the rear one trailing. The car may not exist yet when the
 * bar is built, so each frame looks for it until its health is found; from then on only health
 * changes move the bars.
 */
#include "game/race/hud/UiHealthBar.h"

#include "engine/ui/UiTweens.h"
#include "game/car/CarPlayerActor.h"
#include "game/car/IPlayerCarService.h"

namespace game {

namespace {

constexpr float FRONT_SECONDS = 0.25F;
constexpr float BACK_SECONDS = 0.55F;
constexpr float BACK_DELAY = 0.5F;

} // namespace

void UiHealthBar::Construct(IPlayerCarService& carService) {
    _carService = carService;
}

void UiHealthBar::OnFrame() {
    if (_health || _carService->Player() == nullptr) {
        return;
    }

    _health = _carService->Player()->Object().Require<core::IDamageable>();
    _health->OnHealthChanged.Subscribe(this, &UiHealthBar::ShowChange);
    frontBar->fillAmount = Share();
    backBar->fillAmount = Share();
}

void UiHealthBar::ShowChange() {
    // At 70 of 100 health both bars head for 0.7: the front arrives after 0.25 s, the back waits
    // 0.5 s and arrives after 1.05 s. Unscaled time keeps them moving when game time is slowed or
    // stopped.
    engine::TweenFill(*frontBar, Share(), FRONT_SECONDS).Unscaled();
    engine::TweenFill(*backBar, Share(), BACK_SECONDS).SetDelay(BACK_DELAY).Unscaled();
}

float UiHealthBar::Share() const {
    return engine::InverseLerp(0.0F, _health->GetMaxHealth(), _health->GetHealth());
}

} // namespace game
