/*
 * Sells one kind of upgrade and shows its price, level and value. A purchase through Buy and a
 * level granted by GrantUpgradeAds both end in FinishUpgrade, which plays the sound, adds rating,
 * redraws the card and tells the listeners. Refresh also runs whenever the currency data changes,
 * so the choice between buying, video and no money follows the balance.
 */
#include "game/idle/hud/UiUpgradesPanel.h"

#include "core/audio/SoundKeys.h"
#include "core/shared/NumberShortener.h"
#include "engine/text/NumberFormat.h"
#include "game/progress/CurrencySavable.h"

namespace game {

using engine::FormatGrouped;

namespace {

/// The card flatters the car, as the dial does.
constexpr float SHOWN_POWER_BONUS = 30.0F;

} // namespace

void UiUpgradesPanel::Construct(CarUpgradesService& upgrades, RatingService& ratingService,
                                core::ISaveService& saveService,
                                core::IAudioService& audioService) {
    _upgrades = &upgrades;
    _ratingService = &ratingService;
    _saveService = &saveService;
    _audioService = &audioService;
}

void UiUpgradesPanel::GrantUpgradeAds() {
    // Adds the level directly, without asking CanBuy or going through Buy.
    _upgrades->Increase(upgradeType, 1);
    FinishUpgrade();
}

void UiUpgradesPanel::OnFirstFrame() {
    currencyBuy->onClick.Subscribe(this, &UiUpgradesPanel::Buy);
    _saveService->GetData<CurrencySavable>().OnChanged.Subscribe(this, &UiUpgradesPanel::Refresh);
    Refresh();
}

void UiUpgradesPanel::Buy() {
    if (_upgrades->Buy(upgradeType)) {
        FinishUpgrade();
    }
}

void UiUpgradesPanel::FinishUpgrade() {
    _audioService->PlaySound(core::SoundKeys::UPGRADE);
    _ratingService->AddRating(upgradeType);
    // Redrawn before the event, so listeners find the card already showing the new level.
    Refresh();
    OnUpgraded.Invoke();
}

void UiUpgradesPanel::Refresh() {
    const std::string price = core::NumberShortener::Convert(_upgrades->GetPrice(upgradeType));
    for (const engine::Handle<engine::Text>& priceText : priceTexts) {
        priceText->text = price;
    }

    const int currentLevel = _upgrades->GetLevel(upgradeType);
    upgradeText->text = ValueText();
    // Levels count from zero, so level 0 reads "Level 1".
    level->text = fmt::format("Level {}", currentLevel + 1);

    const bool canBuy = _upgrades->CanBuy(upgradeType);
    // Compares the level counted from zero. If the minimum is 3 and the money is short, level 2
    // shows noMoney, and level 3, which reads "Level 4", shows the video button.
    const bool offersVideo = currentLevel >= _upgrades->Config().minLevelForRvBuy;
    currencyBuy->Object().SetActive(canBuy);
    rvBuy->Object().SetActive(!canBuy && offersVideo);
    noMoney->SetActive(!canBuy && !offersVideo);
}

std::string UiUpgradesPanel::ValueText() const {
    switch (upgradeType) {
        case UpgradeType::Stamina:
            return FormatGrouped(_upgrades->GetValue(upgradeType), 1) + " s";
        case UpgradeType::Power:
            // The bonus is added to the text only; the upgrade's own value is unchanged.
            return FormatGrouped(_upgrades->GetValue(upgradeType) + SHOWN_POWER_BONUS) + " mph";
        case UpgradeType::Income:
            return FormatGrouped(_upgrades->GetValue(upgradeType)) + " $";
        case UpgradeType::None:
            return "???";
        // Armor and Handling end here and show no value.
        default:
            return "";
    }
}

} // namespace game
