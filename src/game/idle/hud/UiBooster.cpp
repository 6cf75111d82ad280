/*
 * Swaps a booster's button for its countdown and keeps the super car apart from the main boosters.
 * GrantRewardBoost slides the timer in and runs the processor, whose timer then feeds the label
 * and, on completion, slides the button back. The super car adds a cooldown of its own around that
 * cycle, and the switcher follows the processors' activity events. Construct has to come before
 * the first frame, since the processors are reached through the service it stores.
 */
#include "game/idle/hud/UiBooster.h"

#include <algorithm>
#include <array>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace game {

namespace {

constexpr float HIDDEN_X = 300.0F;
constexpr float SLIDE_SECONDS = 0.35F;
constexpr std::array MAIN_BOOSTERS{BoosterType::Stamina, BoosterType::Speed, BoosterType::Income};

engine::RectTransform& RectOf(const engine::Component& element) {
    return element.Object().Require<engine::RectTransform>();
}

void SlideTo(const engine::Component& element, float x) {
    engine::RectTransform& rect = RectOf(element);
    // Ends the element's earlier slide, so that two opposite slides do not fight over one
    // position.
    engine::KillTweens(&rect);
    engine::TweenAnchoredPosition(rect, {x, rect.AnchoredPosition().y}, SLIDE_SECONDS);
}

} // namespace

void UiBooster::GrantRewardBoost() {
    SetActive(false);
    Processor().Run();
}

void UiBooster::SetActive(bool showsButton) {
    SlideTo(*useButton, showsButton ? _buttonStartX : HIDDEN_X);
    SlideTo(*boosterTimer, showsButton ? HIDDEN_X : _timerStartX);
}

void UiBooster::OnFirstFrame() {
    // Both positions are read before SetActive moves anything, as later slides return to them.
    _buttonStartX = RectOf(*useButton).AnchoredPosition().x;
    _timerStartX = RectOf(*boosterTimer).AnchoredPosition().x;
    SetActive(true);

    core::CountdownTimer& timer = Processor().Timer();
    timer.Ticked.Subscribe(this, [this](float secondsLeft) { boosterTimer->SetText(secondsLeft); });
    timer.OnComplete.Subscribe(this, [this] { SetActive(true); });
}

void UiSuperCarBooster::OnFirstFrame() {
    UiBooster::OnFirstFrame();

    useButton->onClick.Subscribe(this, [this] { GrantRewardBoost(); });
    Processor().OnActiveChanged.Subscribe(this, &UiSuperCarBooster::FollowSuperCar);

    _cooldown.Ticked.Subscribe(this,
                               [this](float secondsLeft) { cooldownTimer->SetText(secondsLeft); });
    _cooldown.OnComplete.Subscribe(this, &UiSuperCarBooster::FinishCooldown);
    StartCooldown();
}

// The cooldown is started at the end of a run, not at its beginning. The check keeps one that is
// already running from starting over.
void UiSuperCarBooster::FollowSuperCar(bool isActive) {
    if (isActive) {
        _cooldown.Reset();
    } else if (!_cooldown.IsRunning()) {
        StartCooldown();
    }
}

void UiSuperCarBooster::StartCooldown() {
    _cooldown.Start(static_cast<float>(Boosters().Config().superCarCooldownSec));
    ShowFree(false);
}

void UiSuperCarBooster::FinishCooldown() {
    // The string overload also stops the blinking of the last seconds.
    cooldownTimer->SetText(textCooldownDone);
    ShowFree(true);
}

void UiSuperCarBooster::ShowFree(bool isFree) {
    adsButton->SetActive(!isFree);
    boostButton->SetActive(isFree);
}

void UiBoostersSwitcher::OnFirstFrame() {
    _boosters->GetProcessor(BoosterType::SuperCar)
        .OnActiveChanged.Subscribe(this,
                                   [this](bool isActive) { mainBoosters->SetActive(!isActive); });

    for (const BoosterType type : MAIN_BOOSTERS) {
        _boosters->GetProcessor(type).OnActiveChanged.Subscribe(
            this, &UiBoostersSwitcher::FollowMainBooster);
    }
}

void UiBoostersSwitcher::FollowMainBooster(bool isActive) {
    const auto isRunning = [this](BoosterType type) { return _boosters->IsActive(type); };
    // If Stamina ends while Income still runs, isActive is false but the search finds Income, so
    // the car's button stays hidden.
    const bool isAnyRunning = isActive || std::ranges::any_of(MAIN_BOOSTERS, isRunning);
    carBooster->useButton->Object().SetActive(!isAnyRunning);
}

} // namespace game
