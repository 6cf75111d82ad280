#pragma once

#include "core/save/ISaveService.h"
#include "engine/scene/Event.h"
#include "game/idle/CarUpgradeConfig.h"

namespace game {

class CarSavable;
class CurrencySavable;
struct CarDataItem;

/// One kind of upgrade of one car: its level, and the price and the value that follow from it.
class AUpgradeProcessor {
public:
    virtual ~AUpgradeProcessor() = default;

    [[nodiscard]] bool CanBuy() const;
    [[nodiscard]] int GetLevel() const;
    [[nodiscard]] float GetPrice() const;

    /// A `level` of 0 or less means the current one.
    [[nodiscard]] float GetValue(int level) const;

    /// False, with nothing changed, when the money is short.
    bool Buy();

    /// Adds levels for free.
    void Increase(int value);

    /// Carries the number of levels added.
    engine::Event<int> OnUpgradeIncreased;

protected:
    struct Terms {
        /// Null for a kind that has no level.
        int CarDataItem::*level = nullptr;
        float price = 0;
        float priceStep = 0;
        float value = 0;
        float valueStep = 0;
    };

    /// Stays with the car that is current now.
    AUpgradeProcessor(core::ISaveService& saveService, Terms terms);

private:
    core::ISaveService& _saveService;
    CurrencySavable& _currency;
    CarSavable& _saves;
    CarDataItem& _car;
    Terms _terms;
};

class StaminaUpgradeProcessor final : public AUpgradeProcessor {
public:
    StaminaUpgradeProcessor(core::ISaveService& saveService, const CarUpgradeConfig& config);
};

class SpeedUpgradeProcessor final : public AUpgradeProcessor {
public:
    SpeedUpgradeProcessor(core::ISaveService& saveService, const CarUpgradeConfig& config);
};

class IncomeUpgradeProcessor final : public AUpgradeProcessor {
public:
    IncomeUpgradeProcessor(core::ISaveService& saveService, const CarUpgradeConfig& config);
};

/// Raised only by tuning parts, so it has no price.
class ArmorUpgradeProcessor final : public AUpgradeProcessor {
public:
    explicit ArmorUpgradeProcessor(core::ISaveService& saveService);
};

/// Has no level: handling parts count only towards the race rating.
class HandleUpgradeProcessor final : public AUpgradeProcessor {
public:
    explicit HandleUpgradeProcessor(core::ISaveService& saveService);
};

} // namespace game
