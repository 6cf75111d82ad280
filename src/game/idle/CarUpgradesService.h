#pragma once

#include <functional>
#include <map>
#include <memory>

#include "game/config/LevelConfigLoader.h"
#include "game/idle/UpgradeProcessors.h"
#include "game/idle/UpgradeType.h"

namespace game {

/// The one place that turns the current car's upgrade levels into prices and values. It stays with
/// the car that was current when its scene loaded.
class CarUpgradesService final : public engine::Owner {
public:
    CarUpgradesService(core::ISaveService& saveService, LevelConfigLoader& configLoader);

    [[nodiscard]] const CarUpgradeConfig& Config() const { return _upgradeConfig; }

    [[nodiscard]] int GetLevel(UpgradeType type) const { return Of(type).GetLevel(); }
    [[nodiscard]] float GetPrice(UpgradeType type) const { return Of(type).GetPrice(); }
    [[nodiscard]] bool CanBuy(UpgradeType type) const { return Of(type).CanBuy(); }

    /// Seconds, km/h or money. A `level` of 0 or less means the current one.
    [[nodiscard]] float GetValue(UpgradeType type, int level = 0) const {
        return Of(type).GetValue(level);
    }

    bool Buy(UpgradeType type) { return Of(type).Buy(); }
    void Increase(UpgradeType type, int value) { Of(type).Increase(value); }

    /// The callback gets the number of levels added. Levels from a chest are not announced.
    void SubscribeOnUpgradeIncreased(UpgradeType type, const engine::Owner* listener,
                                     std::function<void(int)> callback);
    void UnSubscribeOnUpgradeIncreased(UpgradeType type, const engine::Owner* listener);

private:
    [[nodiscard]] AUpgradeProcessor& Of(UpgradeType type) const { return *_processors.at(type); }

    const CarUpgradeConfig& _upgradeConfig;
    std::map<UpgradeType, std::unique_ptr<AUpgradeProcessor>> _processors;
};

} // namespace game
