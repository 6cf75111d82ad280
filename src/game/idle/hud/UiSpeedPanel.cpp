/*
 * Feeds the dials from the player's car and the stamina system on each frame once a player is
 * found. The speed text is held back to a slower pace, while the sliders and the gear follow at
 * once. The infinite badge is driven by the stamina booster's activity event instead.
 */
#include "game/idle/hud/UiSpeedPanel.h"

#include "engine/scene/Time.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/UiTweens.h"
#include "highway/player/Vexar_GamePlayManager.h"
#include "highway/player/Vexar_Player.h"
#include "vehicle/Drovik_CarController.h"

namespace game {

namespace {

/// The dial flatters the car.
constexpr float SHOWN_SPEED_FACTOR = 1.375F;
constexpr float RPM_HEADROOM = 300.0F;
constexpr float BLINK_SECONDS = 0.85F;

} // namespace

void UiSpeedPanel::Construct(CarStaminaSystem& stamina, BoostersService& boosters) {
    _stamina = &stamina;
    _boosters = &boosters;
}

void UiSpeedPanel::OnFirstFrame() {
    // Has to be read before the badge is first hidden, since hiding it writes this colour back.
    _badgeRestColor = infiniteBadge->color;
    ShowInfiniteBadge(false);

    _boosters->GetProcessor(BoosterType::Stamina)
        .OnActiveChanged.Subscribe(this, &UiSpeedPanel::ShowInfiniteBadge);
}

void UiSpeedPanel::OnFrame() {
    // Asks the manager again on each frame until it has a player; nothing is drawn before that.
    if (!_player) {
        _player = highway::Vexar_GamePlayManager::Instance()->player;
        return;
    }

    staminaSlider->SetValue(_stamina->Stamina());
    ShowSpeed();
    ShowEngine();
}

void UiSpeedPanel::ShowSpeed() {
    _sinceUpdate += engine::Time::Delta();
    // The count starts at infinity, so the first frame with a player shows a speed. After that,
    // frames of 0.03 s pass the 0.1 s limit on the fourth, at 0.12.
    if (_sinceUpdate > updateDelayMax) {
        _sinceUpdate = 0;
        // A speed of 80 is shown as 110.
        speed->text = engine::FormatGrouped(_player->speed * SHOWN_SPEED_FACTOR);
    }
}

void UiSpeedPanel::ShowEngine() {
    const vehicle::Drovik_CarController& car = _player->CarController();
    speedSlider->SetMaxValue(car.maxEngineRPM + RPM_HEADROOM);
    speedSlider->SetValue(car.engineRPM);
    // Gears count from zero, so gear 0 reads "1".
    gearBox->text = engine::FormatGrouped(car.currentGear + 1);
}

void UiSpeedPanel::ShowInfiniteBadge(bool isShown) {
    infiniteBadge->Object().SetActive(isShown);

    if (!isShown) {
        _blink.Kill();
        infiniteBadge->color = _badgeRestColor;
    } else if (!_blink.IsActive()) {
        _blink = engine::TweenColor(*infiniteBadge, infiniteBadgeColor, BLINK_SECONDS)
                     .SetEase(engine::Ease::Linear)
                     .SetLoops(engine::Tween::FOREVER, engine::Loop::Yoyo);
    }
}

} // namespace game
