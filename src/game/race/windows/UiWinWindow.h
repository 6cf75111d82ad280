#pragma once

#include "core/analytics/IAnalyticsService.h"
#include "core/save/ISaveService.h"
#include "core/scenes/ISceneService.h"
#include "core/windows/RouletteView.h"
#include "core/windows/UiWindow.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/chests/LootRarity.h"
#include "game/race/RaceLevelConfig.h"
#include "ui/popups/IPopupService.h"

namespace game {

struct ChestIconsConfig;

/// Pays a won race's cash, plain or multiplied by the roulette after a video, then opens its chest
/// and returns to the idle drive.
class UiWinWindow final : public core::UiWindow {
public:
    void Construct(const RaceLevelConfig& raceConfig, core::ISaveService& saveService,
                   core::ISceneService& sceneService, core::IAnalyticsService& analyticsService,
                   ui::IPopupService& popupService);

    void Show() override;
    void ResetState() override;

    /// The video has been watched: the roulette stops and multiplies the prize.
    void GrantRewardAds();

    /// Pays the cash and moves the car on to its next race.
    void UpdateSaves(float cash);

    engine::Task<> ShowChestReward(LootRarity rarity);
    [[nodiscard]] float CalculateCashRoulette(float multiplier) const;
    void GoToIdleScene();

    const ChestIconsConfig* chestsConfigGroup = nullptr;
    engine::Handle<engine::Text> levelTitle;
    engine::Handle<engine::Image> chestIcon;
    engine::Handle<engine::Text> chestName;
    engine::Handle<core::RouletteView> roulette;

    /// Grows to `levelCompletedScaleEffect` times its size.
    engine::Handle<engine::SceneObject> levelCompletedLabel;
    float levelCompletedScaleEffect = 1.8F;

    /// Lies over the cell that the roulette points at.
    engine::Handle<engine::Text> hightlightMultiplier;
    engine::Handle<engine::Text> rewardMoney;
    engine::Handle<engine::Text> rewardMoneyMultiplied;
    engine::Handle<engine::Button> adsCollectButton;
    engine::Handle<engine::Button> freeCollectButton;
    float freeButtonShowDelaySec = 1.0F;

private:
    void OnFirstFrame() override;

    engine::Task<> Reveal();
    void ShowChest();
    void GrowTitle();
    void OnMultiplierChanged(float multiplier);
    void OnClosestMultiplierChanged(const engine::Handle<core::RouletteMultiplierElement>& element);
    void OnFreeCollectClicked();
    void Collect(float multiplier);

    const RaceLevelConfig* _raceConfig = nullptr;
    engine::Handle<core::ISaveService> _saveService;
    engine::Handle<core::ISceneService> _sceneService;
    engine::Handle<core::IAnalyticsService> _analyticsService;
    engine::Handle<ui::IPopupService> _popupService;

    /// The number of this race.
    int _passedIndex = 0;
};

} // namespace game
