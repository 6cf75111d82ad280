/*
 * Runs the chest popup from the opening animation to the claim button. ShowWithData stores the
 * chest and starts DealCards, which plays the first page, switches to the second and deals cards
 * with pauses between them. An upgrade comes first, then the parts that ChestRewardService rolls,
 * or money if it rolls none. Each dealing step changes the save record, stores it and notifies its
 * listeners. The claim button therefore grants nothing: it closes the popup and calls the caller's
 * callback.
 */
#include "game/chests/UiChestReward.h"

#include <array>

#include "core/audio/SoundKeys.h"
#include "core/helpers/GeneralExtensions.h"
#include "engine/async/Wait.h"
#include "game/progress/CarSavable.h"
#include "game/progress/CurrencySavable.h"

namespace game {

namespace {

constexpr float OPENING_SECONDS = 1.5F;
constexpr std::array BOUGHT_UPGRADES{UpgradeType::Stamina, UpgradeType::Power, UpgradeType::Income};

/// What a chest without parts pays for each project reached.
int MoneyOf(LootRarity chest) {
    switch (chest) {
        case LootRarity::Common:
            return 8000;
        case LootRarity::Rare:
            return 16000;
        case LootRarity::Epic:
        case LootRarity::Legendary:
            return 32000;
        default:
            return 0;
    }
}

// Power levels are kept in the car's speed field. Types other than these three change nothing.
void AddLevels(CarDataItem& car, UpgradeType type, int levels) {
    if (type == UpgradeType::Stamina) {
        car.stamina += levels;
    } else if (type == UpgradeType::Power) {
        car.speed += levels;
    } else if (type == UpgradeType::Income) {
        car.income += levels;
    }
}

} // namespace

void UiChestReward::Construct(core::ISaveService& saveService, core::IAudioService& audioService,
                              core::IVibrationsService& vibrationsService,
                              ChestRewardService& rewardService) {
    _saveService = &saveService;
    _audioService = &audioService;
    _vibrationsService = &vibrationsService;
    _rewardService = rewardService;
}

void UiChestReward::ShowWithData(LootRarity rarity, UpgradeType upgradeType, int upgradeValue,
                                 std::function<void()> onCloseCallback) {
    // DealCards reads these fields after its waits, so they must be set before it starts.
    _rarity = rarity;
    _upgradeType = upgradeType;
    _upgradeValue = upgradeValue;
    _onClose = std::move(onCloseCallback);

    page1->Object().SetActive(true);
    page2->SetActive(false);
    // The button stays hidden until DealCards has dealt its last card, so the popup can't be
    // claimed halfway through the rewards.
    claimButton->Object().SetActive(false);
    DealCards();
}

void UiChestReward::ShowWithData(LootRarity rarity, std::function<void()> onCloseCallback) {
    // A value of 0 makes DealCards skip the upgrade card, so the type None is not replaced by a
    // random one here.
    ShowWithData(rarity, UpgradeType::None, 0, std::move(onCloseCallback));
}

void UiChestReward::OnCreate() {
    claimButton->onClick.Subscribe(this, &UiChestReward::Claim);
}

engine::Task<> UiChestReward::DealCards() {
    page1->Animate(_rarity);
    co_await engine::Seconds(OPENING_SECONDS);

    page1->Object().SetActive(false);
    // Cards from an earlier opening must go, because CreateCard counts the children to set the
    // height.
    Content->Object().DestroyChildren();
    page2->SetActive(true);

    if (_upgradeValue > 0) {
        DealUpgrade();
    }
    co_await engine::Seconds(spawnDelay);

    std::vector<RolledAttachmentItem> parts;
    // The whole roll is made at once, before any part is granted. Without a reward service the
    // list stays empty and the chest pays money.
    if (_rewardService) {
        parts = _rewardService->RollResult(_rarity);
    }

    for (const RolledAttachmentItem& part : parts) {
        DealPart(part);
        co_await engine::Seconds(spawnDelay);
    }

    // An upgrade card does not count as a part, so a chest can give both levels and money.
    if (parts.empty()) {
        DealMoney();
        co_await engine::Seconds(spawnDelay);
    }

    claimButton->Object().SetActive(true);
}

void UiChestReward::DealUpgrade() {
    // The type is settled once, so the card shows the same upgrade that the car receives.
    const UpgradeType type = _upgradeType != UpgradeType::None
                                 ? _upgradeType
                                 : core::GeneralExtensions::GetRandom(BOUGHT_UPGRADES);
    CreateCard().ShowUpgradeMode(type, _upgradeValue);

    auto& cars = _saveService->GetData<CarSavable>();
    AddLevels(cars.Value().CurrentCar(), type, _upgradeValue);
    _saveService->SaveData(cars);
    cars.NotifyChanges();

    // The upgrade cards follow the money record.
    _saveService->GetData<CurrencySavable>().NotifyChanges();
}

void UiChestReward::DealPart(const RolledAttachmentItem& part) {
    auto& cars = _saveService->GetData<CarSavable>();
    cars.Value().CurrentCar().AddNewTuning({part.slotId, part.attachmentId});
    _saveService->SaveData(cars);
    cars.NotifyChanges();

    UiLootCard& card = CreateCard();
    if (part.IsPaint()) {
        card.ShowPaintMode(part);
    } else {
        card.ShowItemMode(part);
    }
}

void UiChestReward::DealMoney() {
    // Every car in the record counts as a project: an Epic chest with three cars pays 32000 * 3 =
    // 96000.
    const auto projects = _saveService->GetData<CarSavable>().Value().cars.size();
    const int bonus = MoneyOf(_rarity) * static_cast<int>(projects);
    CreateCard().ShowMoneyMode(bonus);

    auto& currency = _saveService->GetData<CurrencySavable>();
    currency.Value().money += static_cast<float>(bonus);
    _saveService->SaveData(currency);
    currency.NotifyChanges();
}

UiLootCard& UiChestReward::CreateCard() {
    _audioService->PlaySound(core::SoundKeys::CARD_OPEN);
    _vibrationsService->PlayVibration(core::HapticTypes::LightImpact);

    auto& card = engine::Instantiate(cardTemplate, &Content->Object()).Require<UiLootCard>();
    card.Init(_saveService->GetData<CarSavable>().Value().selectedCarIndex);

    // Rounds up to full rows. The new card is already a child here, so five cards give (5 + 2 - 1)
    // / 2 = 3 rows and a height of 1830.
    const int rows = (Content->Object().ChildCount() + CARDS_PER_ROW - 1) / CARDS_PER_ROW;
    Content->SetHeight(static_cast<float>(rows) * ROW_HEIGHT);
    ScrollToLastCard();
    return card;
}

engine::Task<> UiChestReward::ScrollToLastCard() {
    // The content has only just been given its new height, so the scroll position is set at the
    // end of the frame.
    co_await engine::EndOfFrame();
    scrollPanel->SetVerticalPosition(0);
}

void UiChestReward::Claim() {
    if (RefusesWhileAnimating()) {
        return;
    }

    Close();
    // The callback is optional; MilesSystem passes none.
    if (_onClose) {
        _onClose();
    }
}

} // namespace game
