/*
 * Sells tuning parts for one car and reports which it has, with the save data as the only record.
 * Unlock runs a purchase in order: Grant stores the part and its upgrade, Pay takes the price, and
 * after a delay the slot shows the new look. Both changes are handed to the save service before
 * that delay, so only the vibration, the sound and the look wait for it.
 */
#include "game/tuning/CarTuningService.h"

#include <algorithm>

#include "core/audio/SoundKeys.h"
#include "engine/async/Wait.h"
#include "game/progress/CurrencySavable.h"
#include "game/tuning/CarAttachments.h"
#include "game/tuning/TuningCamerasSwitcher.h"

namespace game {

namespace {

constexpr float MSEC_PER_SECOND = 1000.0F;

} // namespace

// The car index is read once, so a later change of the selected car does not reach this instance.
// It is read through _carSavable, which therefore has to be declared before it.
CarTuningService::CarTuningService(core::ISaveService& saveService, CarUpgradesService& carUpgrades,
                                   IPlayerCarService& carService,
                                   core::IVibrationsService& vibrationService,
                                   core::IAudioService& audioService,
                                   core::IAnalyticsService& analyticsService)
    : _saveService(saveService),
      _carUpgrades(carUpgrades),
      _carService(carService),
      _vibrationService(vibrationService),
      _audioService(audioService),
      _analyticsService(analyticsService),
      _carSavable(saveService.GetData<CarSavable>()),
      _carIndex(_carSavable.Value().selectedCarIndex) {}

CarDataItem& CarTuningService::CurrentCar() const {
    CarData& record = _carSavable.Value();
    // With no cars recorded, at() would throw, so the record's own CurrentCar answers instead.
    return record.cars.empty() ? record.CurrentCar() : record.cars.at(_carIndex);
}

std::string CarTuningService::GetAttachmentFor(const std::string& slotId) const {
    const auto& selections = CurrentCar().SelectedTuning;
    // find, unlike operator[], adds no empty entry to the save data for a slot that was merely
    // asked about.
    const auto selection = selections.find(slotId);
    return selection != selections.end() ? selection->second : "";
}

bool CarTuningService::IsBought(const TuningItemConfig& config) const {
    return !GetAttachmentFor(config.id).empty();
}

int CarTuningService::CountBought(const TuningConfig& rows) const {
    return static_cast<int>(
        std::ranges::count_if(rows.List(), [this](const auto& row) { return IsBought(row); }));
}

// The parameters are taken by value because the coroutine outlives the call: a reference could
// dangle once it suspends.
engine::Task<> CarTuningService::Unlock(std::string slotId, TuningItemConfig config) {
    CarAttachments& attachments = *_carService.Attachments();
    const engine::Handle<ATuningSlot> slot = attachments.Find(slotId);
    // An unknown slot ends the purchase before anything is granted or charged.
    if (!slot) {
        co_return;
    }

    Grant(slotId, slot->GetDefaultBuyId(), config);
    _analyticsService.CarTuningBought(_carIndex, attachments.GetTuningIndex(slotId));
    Pay(config.price);

    _carService.CamerasSwitcher()->TurnOn(slotId);
    attachments.PlayBuyVfx();
    co_await engine::Seconds(UNLOCK_DELAY_MSEC / MSEC_PER_SECOND);

    _vibrationService.PlayVibration(core::HapticTypes::MediumImpact);
    _audioService.PlaySound(core::SoundKeys::TUNING);
    // Init reads the saved variant back, so it shows the new part only because Grant has already
    // stored it.
    slot->Init();
}

void CarTuningService::Grant(const std::string& slotId, const std::string& variantId,
                             const TuningItemConfig& config) {
    // First, so that a row which names no upgrade stops the purchase before the car has the part.
    _carUpgrades.Increase(config.upgradeType, config.upgradeValue);
    // The part is recorded twice: as the slot's selection, which GetAttachmentFor and IsBought
    // read, and as owned, which CarAttachments::GetLockedPairs subtracts.
    CurrentCar().SetTuning(slotId, variantId);
    CurrentCar().AddNewTuning({slotId, variantId, false});

    _saveService.SaveData(_carSavable);
    _carSavable.NotifyChanges();
}

void CarTuningService::Pay(int price) {
    auto& currency = _saveService.GetData<CurrencySavable>();
    currency.Value().money -= static_cast<float>(price);

    // Money is a separate record from the car, so the save in Grant does not cover it.
    _saveService.SaveData(currency);
    currency.NotifyChanges();
}

} // namespace game
