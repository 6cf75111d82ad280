/*
 * Presents a won race's prize, pays it and leaves for the idle scene. Show leads, after a delay,
 * to the reveal of the chest, the cash and the running roulette. Either collect path, free or
 * after a video, meets in Collect, which saves the cash and the race's progress before it opens
 * the chest. Closing the chest, or failing to open it, leads to the idle scene.
 */
#include "game/race/windows/UiWinWindow.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/text/LetterCase.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Tween.h"
#include "game/chests/UiChestReward.h"
#include "game/config/ChestIconsConfig.h"
#include "game/progress/CarSavable.h"
#include "game/progress/CurrencySavable.h"
#include "game/race/RaceLevelConfig.h"

namespace game {

using engine::Vec3;

namespace {

constexpr float SHOW_DELAY = 1.2F;
constexpr float LEAVE_DELAY = 0.25F;
constexpr int LAST_RACE = 20;

constexpr float CHEST_PUNCH = 0.1F;
constexpr float CHEST_PUNCH_SECONDS = 0.35F;
constexpr int CHEST_PUNCH_SWINGS = 10;
constexpr float TITLE_DELAY = 0.25F;
constexpr float TITLE_SECONDS = 0.65F;

} // namespace

void UiWinWindow::Construct(const RaceLevelConfig& raceConfig, core::ISaveService& saveService,
                            core::ISceneService& sceneService,
                            core::IAnalyticsService& analyticsService,
                            ui::IPopupService& popupService) {
    _raceConfig = &raceConfig;
    _saveService = saveService;
    _sceneService = sceneService;
    _analyticsService = analyticsService;
    _popupService = popupService;
    // Read before the prize is collected: UpdateSaves raises raceDone, and the title must still
    // name the race just won.
    _passedIndex = saveService.GetData<CarSavable>().Value().CurrentCar().raceDone;
}

void UiWinWindow::OnFirstFrame() {
    roulette->MultiplierValue.OnChanged.Subscribe(this, &UiWinWindow::OnMultiplierChanged);
    roulette->ClosestMultiplier.OnChanged.Subscribe(this, &UiWinWindow::OnClosestMultiplierChanged);
    freeCollectButton->onClick.Subscribe(this, &UiWinWindow::OnFreeCollectClicked);
}

void UiWinWindow::Show() {
    engine::CallAfter(this, SHOW_DELAY, [this] { UiWindow::Show(); });
}

void UiWinWindow::ResetState() {
    Object().SetActive(true);
    Reveal();
}

engine::Task<> UiWinWindow::Reveal() {
    levelTitle->text = fmt::format("LEVEL {} COMPLETED", _passedIndex);
    ShowChest();

    roulette->StartRoulette();
    rewardMoney->text = engine::FormatGrouped(_raceConfig->cash);
    // Called by hand so that the multiplied sum is filled in at once, without waiting for the
    // roulette's first change.
    OnMultiplierChanged(roulette->MultiplierValue.Value());

    freeCollectButton->Object().SetActive(false);
    GrowTitle();

    // The free button stays hidden for this long, so at first it cannot be used to collect.
    co_await engine::Seconds(freeButtonShowDelaySec);
    freeCollectButton->Object().SetActive(true);
}

void UiWinWindow::ShowChest() {
    const ChestMappingItem chest = chestsConfigGroup->Find(_raceConfig->chestType);
    chestIcon->sprite = chest.bigIcon;
    chestName->text = engine::ToUpper(chest.name);
    engine::PunchScale(chestIcon->Object(), Vec3(CHEST_PUNCH), CHEST_PUNCH_SECONDS,
                       CHEST_PUNCH_SWINGS);
}

void UiWinWindow::GrowTitle() {
    // Back to full size first, so that each showing grows from 1 to the same final scale.
    levelCompletedLabel->SetLocalScale(Vec3(1));
    engine::TweenScale(*levelCompletedLabel, Vec3(levelCompletedScaleEffect), TITLE_SECONDS)
        .SetDelay(TITLE_DELAY)
        .SetEase(engine::Ease::OutExpo);
}

void UiWinWindow::OnMultiplierChanged(float multiplier) {
    rewardMoneyMultiplied->text = engine::FormatGrouped(CalculateCashRoulette(multiplier));
}

void UiWinWindow::OnClosestMultiplierChanged(
    const engine::Handle<core::RouletteMultiplierElement>& element) {
    // The label is moved over the chosen cell and repeats its number, so it reads as that cell lit
    // up.
    hightlightMultiplier->Object().SetPosition(element->Object().Position());
    hightlightMultiplier->text = fmt::format("x{}", element->MultiplierValue);
}

void UiWinWindow::OnFreeCollectClicked() {
    Collect(1.0F);
}

void UiWinWindow::GrantRewardAds() {
    // The multiplier is taken from the stopped roulette, so the sum paid does not depend on the
    // last one displayed.
    Collect(roulette->StopRouletteAndGetMultiplier());
}

void UiWinWindow::Collect(float multiplier) {
    // Both buttons go off before anything is paid, so a click on the other one cannot collect the
    // prize again.
    adsCollectButton->SetInteractable(false);
    freeCollectButton->SetInteractable(false);

    // Saved before the chest opens, so the cash does not depend on the popup.
    UpdateSaves(CalculateCashRoulette(multiplier));
    ShowChestReward(_raceConfig->chestType);
}

float UiWinWindow::CalculateCashRoulette(float multiplier) const {
    // With 500 cash, a multiplier of 3 gives 1500; the free button's 1 gives the plain 500.
    return static_cast<float>(_raceConfig->cash) * multiplier;
}

void UiWinWindow::UpdateSaves(float cash) {
    auto& currency = _saveService->GetData<CurrencySavable>();
    currency.Value().money += cash;
    // The money was changed in place through Value, so listeners are told separately.
    currency.NotifyChanges();
    _saveService->SaveData(currency);

    auto& cars = _saveService->GetData<CarSavable>();
    CarDataItem& car = cars.Value().CurrentCar();
    // Reported before the increment below, so analytics gets the number of the race just won.
    _analyticsService->CompleteRacing(cars.Value().selectedCarIndex, car.raceDone);

    // Winning race 7 moves the car on to 8; at 20 the number stays at 20, so the last race
    // repeats.
    car.raceDone = std::clamp(car.raceDone + 1, 1, LAST_RACE);
    _saveService->SaveData(cars);
}

engine::Task<> UiWinWindow::ShowChestReward(LootRarity rarity) {
    auto opening = _popupService->ShowPopupAsync<UiChestReward>(ui::PopupKeys::CHEST_REWARD_POPUP);
    const engine::Handle<UiChestReward> chest = co_await opening;

    // The prize is paid and saved already; without its chest the player must not be left here.
    if (!chest) {
        GoToIdleScene();
        co_return;
    }

    // The callback holds a handle to the window's object rather than this, and switches that
    // object on when the chest popup calls it.
    chest->ShowWithData(rarity, [window = engine::Handle<engine::SceneObject>(Object())] {
        window->SetActive(true);
    });
    chest->OnPopupClosed.Subscribe(this, &UiWinWindow::GoToIdleScene);
}

void UiWinWindow::GoToIdleScene() {
    // A short pause in unscaled time, so leaving does not hang on a stopped game clock.
    engine::CallAfter(
        this, LEAVE_DELAY, [this] { _sceneService->SwitchScene(core::SceneKey::Idle); },
        engine::Clock::Unscaled);
}

} // namespace game
