#pragma once

#include <stdexcept>

#include "core/binding/ConfigAssetGroup.h"
#include "engine/assets/Config.h"

namespace game {

/// One project's upgrade table. At level L a value is base + step * L, and a price is
/// price * priceStep ^ L.
struct CarUpgradeConfig final : core::BindableConfigAsset<CarUpgradeConfig> {
    void AfterRead() const {
        if (staminaBase <= 0 || staminaStep < 0 || staminaRestoreSec <= 0) {
            throw std::invalid_argument("expected stamina times above 0");
        }
    }

    /// From this level on a video can grant a level.
    int minLevelForRvBuy = 0;

    /// The car's health in a race, before armour.
    float healthBase = 0;

    /// Seconds of driving from a fresh fatigue bar.
    float staminaBase = 0;
    float staminaStep = 0;
    float staminaPrice = 0;
    float staminaPriceStep = 0;

    /// Seconds in which a full bar recovers.
    float staminaRestoreSec = 0;

    /// The speed of a coasting car, km/h.
    float speedMin = 0;

    /// The speed limit, km/h.
    float speedBase = 0;
    float speedStep = 0;

    /// A column of the sheet that the game does not read.
    float speedBaseUI = 0;
    float speedPrice = 0;
    float speedPriceStep = 0;

    /// Money on each side of the car, every tick.
    float incomeBase = 0;
    float incomeStep = 0;
    float incomePrice = 0;
    float incomePriceStep = 0;
};
BOOST_DESCRIBE_STRUCT(CarUpgradeConfig, (core::BindableConfigAsset<CarUpgradeConfig>),
                      (minLevelForRvBuy, healthBase, staminaBase, staminaStep, staminaPrice,
                       staminaPriceStep, staminaRestoreSec, speedMin, speedBase, speedStep,
                       speedBaseUI, speedPrice, speedPriceStep, incomeBase, incomeStep, incomePrice,
                       incomePriceStep))

/// The tables of all projects.
class CarUpgradesGroup final : public core::ConfigAssetGroup<engine::ConfigRef<CarUpgradeConfig>> {
public:
    static constexpr const char* FILE = "car_upgrades";
};

} // namespace game
