#pragma once

#include <functional>

#include "core/save/ISaveService.h"
#include "engine/async/Task.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/chests/ChestRewardPage1.h"
#include "game/chests/UiLootCard.h"
#include "ui/popups/BasePopup.h"

namespace game {

/// Opens a chest and deals its rewards as cards. Each reward is saved as its card appears.
class UiChestReward final : public ui::BasePopup {
public:
    static constexpr int CARDS_PER_ROW = 2;
    static constexpr float ROW_HEIGHT = 610.0F;

    void Construct(core::ISaveService& saveService, core::IAudioService& audioService,
                   core::IVibrationsService& vibrationsService, ChestRewardService& rewardService);

    /// A chest with `upgradeValue` levels in it; of any bought kind for `UpgradeType::None`.
    void ShowWithData(LootRarity rarity, UpgradeType upgradeType, int upgradeValue,
                      std::function<void()> onCloseCallback);

    /// A chest with no upgrade levels.
    void ShowWithData(LootRarity rarity, std::function<void()> onCloseCallback);

    /// Holds the cards.
    engine::Handle<engine::RectTransform> Content;
    engine::Handle<engine::ScrollView> scrollPanel;

    /// Seconds between two cards.
    float spawnDelay = 0.15F;
    engine::Template cardTemplate;

    engine::Handle<ChestRewardPage1> page1;
    engine::Handle<engine::SceneObject> page2;
    engine::Handle<engine::Button> claimButton;

private:
    void OnCreate() override;
    engine::Task<> DealCards();
    void DealUpgrade();
    void DealPart(const RolledAttachmentItem& part);
    void DealMoney();
    UiLootCard& CreateCard();
    engine::Task<> ScrollToLastCard();
    void Claim();

    LootRarity _rarity = LootRarity::None;
    UpgradeType _upgradeType = UpgradeType::None;
    int _upgradeValue = 0;
    std::function<void()> _onClose;

    core::ISaveService* _saveService = nullptr;
    core::IAudioService* _audioService = nullptr;
    core::IVibrationsService* _vibrationsService = nullptr;
    engine::Handle<ChestRewardService> _rewardService;
};

} // namespace game
