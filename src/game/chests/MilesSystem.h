#pragma once

#include <functional>

#include "core/analytics/IAnalyticsService.h"
#include "core/save/ISaveService.h"
#include "core/scenes/ISceneService.h"
#include "engine/injection/Lifecycle.h"
#include "game/car/PlayerCarServices.h"
#include "game/chests/ChestData.h"
#include "game/config/AppConfig.h"
#include "game/idle/CarUpgradesService.h"
#include "ui/popups/IPopupService.h"

namespace game {

class MilesSavable;

/// Counts the idle drive's miles, and offers a chest at each milestone. It rests under every popup.
class MilesSystem final : public engine::IInitializable,
                          public engine::ITickable,
                          public engine::IDisposable {
public:
    MilesSystem(core::ISaveService& saveService, IdlePlayerCarService& carService,
                CarUpgradesService& upgrades, const ChestsConfigAssets& chests,
                const AppConfig& appConfig, core::IAnalyticsService& analyticsService,
                ui::IPopupService& popupService, core::ISceneService& sceneService);

    /// Miles between the milestones that are scheduled now. It grows with the car's power.
    [[nodiscard]] float GetDistance() const;

    /// A milestone shows on the miles bar once it is closer than this.
    [[nodiscard]] float GetSliderDistance() const;

    engine::Task<> ShowClaimPopup();
    engine::Task<> ShowChestReward(LootRarity rarity, UpgradeType upgradeType, int upgradeValue);

    /// Pauses the counting while the tuning shop is up.
    [[nodiscard]] bool BlockedByTuningUI() const { return _isBlockedByTuningUI; }
    void SetBlockedByTuningUI(bool isBlocked) { _isBlockedByTuningUI = isBlocked; }

    void Initialize() override;
    void Tick() override;
    void Dispose() override { Save(); }

private:
    void AddDistance(float miles);

    /// Says whether it had to add any.
    bool ScheduleMilestones();
    void PassMilestone();

    /// A call of Claim for a popup to keep, which may outlive this service.
    [[nodiscard]] std::function<void()> ClaimOf(LootRarity rarity, UpgradeType upgradeType,
                                                int upgradeValue);
    void Claim(LootRarity rarity, UpgradeType upgradeType, int upgradeValue);
    void Save();

    core::ISaveService& _saveService;
    IdlePlayerCarService& _carService;
    CarUpgradesService& _upgrades;
    const ChestsConfigAssets& _chests;
    const AppConfig& _appConfig;
    core::IAnalyticsService& _analyticsService;
    ui::IPopupService& _popupService;
    core::ISceneService& _sceneService;
    MilesSavable& _miles;

    bool _isBlockedByPopup = false;
    bool _isBlockedByTuningUI = false;
    bool _isLeavingScene = false;

    /// Miles driven that the record's float has rounded away so far.
    float _uncounted = 0;
};

} // namespace game
