/*
 * Gives each upgrade type its own processor and passes calls on to the one that matches. The
 * constructor fills the map once. Listeners are attached to the event of a single processor, so a
 * listener hears only about the type it asked for.
 */
#include "game/idle/CarUpgradesService.h"

namespace game {

// Dereferences the cached level's upgradeConfig at once, so it must not be null here. Only a
// reference is kept, and the config has to outlive the service.
CarUpgradesService::CarUpgradesService(core::ISaveService& saveService,
                                       LevelConfigLoader& configLoader)
    : _upgradeConfig(*configLoader.GetCached().upgradeConfig) {
    using enum UpgradeType;
    _processors[Stamina] = std::make_unique<StaminaUpgradeProcessor>(saveService, _upgradeConfig);
    // Power runs on the speed level and the speed terms.
    _processors[Power] = std::make_unique<SpeedUpgradeProcessor>(saveService, _upgradeConfig);
    _processors[Income] = std::make_unique<IncomeUpgradeProcessor>(saveService, _upgradeConfig);
    _processors[Armor] = std::make_unique<ArmorUpgradeProcessor>(saveService);
    _processors[Handling] = std::make_unique<HandleUpgradeProcessor>(saveService);
}

void CarUpgradesService::SubscribeOnUpgradeIncreased(UpgradeType type,
                                                     const engine::Owner* listener,
                                                     std::function<void(int)> callback) {
    Of(type).OnUpgradeIncreased.Subscribe(listener, std::move(callback));
}

void CarUpgradesService::UnSubscribeOnUpgradeIncreased(UpgradeType type,
                                                       const engine::Owner* listener) {
    Of(type).OnUpgradeIncreased.Unsubscribe(listener);
}

} // namespace game
