/*
 * Computes prices and values from a saved level and a set of terms, and carries out purchases. The
 * subclasses differ only in the terms they pass. Buy takes the money and then goes through
 * Increase, which raises the level, saves the car record and tells the listeners.
 */
#include "game/idle/UpgradeProcessors.h"

#include <cmath>

#include "engine/log/Log.h"
#include "game/progress/CarSavable.h"
#include "game/progress/CurrencySavable.h"

namespace game {

// Members are initialised in the order of their declaration, and _car needs _saves before it. As a
// reference, _car doesn't follow a later change of the current car.
AUpgradeProcessor::AUpgradeProcessor(core::ISaveService& saveService, Terms terms)
    : _saveService(saveService),
      _currency(saveService.GetData<CurrencySavable>()),
      _saves(saveService.GetData<CarSavable>()),
      _car(_saves.Value().CurrentCar()),
      _terms(terms) {}

bool AUpgradeProcessor::CanBuy() const {
    return GetPrice() <= _currency.Value().money;
}

int AUpgradeProcessor::GetLevel() const {
    return _terms.level != nullptr ? _car.*_terms.level : 0;
}

// Grows by a constant factor: a price of 100 with a step of 1.5 costs 100 at level 0 and 225 at
// level 2.
float AUpgradeProcessor::GetPrice() const {
    return _terms.price * std::pow(_terms.priceStep, static_cast<float>(GetLevel()));
}

// Grows by a constant amount: a base of 10 with a step of 2 gives 16 at level 3.
float AUpgradeProcessor::GetValue(int level) const {
    return _terms.value + _terms.valueStep * static_cast<float>(level > 0 ? level : GetLevel());
}

bool AUpgradeProcessor::Buy() {
    if (!CanBuy()) {
        return false;
    }

    // Read before Increase, which would already move it to the next level's price.
    const float price = GetPrice();
    float& money = _currency.Value().money;
    engine::LogInfo("Try to buy price = {0} : own money = {1}", price, money);

    money -= price;
    _saveService.SaveData(_currency);
    // Listeners called here still see the old level and price. Increase notifies them again once
    // the level is up.
    _currency.NotifyChanges();

    Increase(1);
    return true;
}

// A kind without a level changes no number here, but still saves and still announces the value.
void AUpgradeProcessor::Increase(int value) {
    if (_terms.level != nullptr) {
        _car.*_terms.level += value;
    }

    _saveService.SaveData(_saves);
    _saves.NotifyChanges();

    // The upgrade cards follow the money record, and their prices have changed.
    _currency.NotifyChanges();
    OnUpgradeIncreased.Invoke(value);
}

// The terms are given by position: level, price, price step, value, value step. Swapping two of
// the floats would still compile.
StaminaUpgradeProcessor::StaminaUpgradeProcessor(core::ISaveService& saveService,
                                                 const CarUpgradeConfig& config)
    : AUpgradeProcessor(saveService,
                        {&CarDataItem::stamina, config.staminaPrice, config.staminaPriceStep,
                         config.staminaBase, config.staminaStep}) {}

SpeedUpgradeProcessor::SpeedUpgradeProcessor(core::ISaveService& saveService,
                                             const CarUpgradeConfig& config)
    : AUpgradeProcessor(saveService, {&CarDataItem::speed, config.speedPrice, config.speedPriceStep,
                                      config.speedBase, config.speedStep}) {}

IncomeUpgradeProcessor::IncomeUpgradeProcessor(core::ISaveService& saveService,
                                               const CarUpgradeConfig& config)
    : AUpgradeProcessor(saveService,
                        {&CarDataItem::income, config.incomePrice, config.incomePriceStep,
                         config.incomeBase, config.incomeStep}) {}

// The other terms stay 0, so the price and the value come out as 0 and only the level counts.
ArmorUpgradeProcessor::ArmorUpgradeProcessor(core::ISaveService& saveService)
    : AUpgradeProcessor(saveService, {.level = &CarDataItem::armor}) {}

HandleUpgradeProcessor::HandleUpgradeProcessor(core::ISaveService& saveService)
    : AUpgradeProcessor(saveService, {}) {}

} // namespace game
