/*
 * Adds up driving time and turns each full TICK_SECONDS into a payment. Tick waits for a car and
 * for its text spawner, then counts for as long as stamina is in use. Pay credits both sides,
 * notifies the listeners of the money record, shows the sum and saves.
 */
#include "game/idle/EarnMoneySystem.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/text/NumberFormat.h"
#include "game/car/CarPlayerActor.h"
#include "game/idle/IncomeTextSpawner.h"
#include "game/progress/CurrencySavable.h"

namespace game {

EarnMoneySystem::EarnMoneySystem(core::ISaveService& saveService, IdlePlayerCarService& carService,
                                 const CarUpgradesService& upgrades,
                                 const CarStaminaSystem& stamina, BoostersService& boosters,
                                 core::IVibrationsService& vibrations)
    : _saveService(saveService),
      _carService(carService),
      _upgrades(upgrades),
      _stamina(stamina),
      _boosters(boosters),
      _vibrations(vibrations) {}

void EarnMoneySystem::Initialize() {
    _boosters.GetProcessor(BoosterType::SuperCar)
        .OnActiveChanged.Subscribe(
            this, [](bool isActive) { engine::LogInfo("OnSuperCarBoosterChanges {}", isActive); });
}

void EarnMoneySystem::Tick() {
    const CarPlayerActor* car = _carService.Player();
    if (car == nullptr) {
        return;
    }

    // The car appears after this system is built, so the spawner is looked up here and again on
    // each tick until it is found. Pay relies on it being set.
    if (!_textSpawner) {
        _textSpawner = car->Object().GetInChildren<IncomeTextSpawner>();
        return;
    }

    // Letting go discards the unfinished part: 0.4 s of driving followed by a pause pays nothing.
    _currentDelay = _stamina.InUse() ? _currentDelay + engine::Time::Delta() : 0;
    if (_currentDelay >= TICK_SECONDS) {
        _currentDelay = 0;
        Pay();
    }
}

// Worked out for every payment, since levels from a chest arrive unannounced.
float EarnMoneySystem::IncomePerSide() const {
    const float income = _upgrades.GetValue(UpgradeType::Income);

    // The boosters don't stack, and Income wins when both are active. For an income of 10, an
    // incomeMultiplier of 3 gives 30, while a superCarIncome of 0.5 gives 15.
    if (_boosters.IsActive(BoosterType::Income)) {
        return income * static_cast<float>(_boosters.Config().incomeMultiplier);
    }
    if (_boosters.IsActive(BoosterType::SuperCar)) {
        return income + income * _boosters.Config().superCarIncome;
    }
    return income;
}

void EarnMoneySystem::Pay() {
    const float income = IncomePerSide();
    _vibrations.PlayVibration(core::HapticTypes::LightImpact);

    auto& currency = _saveService.GetData<CurrencySavable>();
    currency.Value().money += income * SIDES;
    currency.NotifyChanges();

    // The text shows one side's share: with 10 per side the money grows by 20 and each label reads
    // 10.
    _textSpawner->Spawn(engine::FormatGrouped(income));
    _saveService.SaveData(currency);
}

} // namespace game
