#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/chests/ChestRewardService.h"
#include "game/idle/UpgradeType.h"

namespace game {

struct RarityColorBinding {
    LootRarity rarity = LootRarity::None;
    engine::Sprite colorSprite;
    engine::Color colorText;
};

struct UpgradeIconBinding {
    UpgradeType type = UpgradeType::None;
    engine::Sprite sprite;
};

/// One reward out of a chest: a part, a paint, upgrade levels or money.
class UiLootCard final : public engine::Component {
public:
    /// Clears the card, and picks the picture of the car that a part is for.
    void Init(int selectedCarIndex);

    void ShowItemMode(const RolledAttachmentItem& part);
    void ShowPaintMode(const RolledAttachmentItem& part);
    void ShowUpgradeMode(UpgradeType type, int upgradeValue);
    void ShowMoneyMode(int moneyBonus);

    void SetRarity(LootRarity lootRarity);
    [[nodiscard]] engine::Sprite GetUpgradeSprite(UpgradeType type) const;

    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> rarity;
    engine::Handle<engine::Image> background;

    /// One picture for each project.
    engine::Handle<engine::SceneObject> carPanel;
    std::vector<engine::Handle<engine::Image>> carsIcon;

    engine::Handle<engine::SceneObject> itemPanel;
    engine::Handle<engine::Image> itemIcon;

    engine::Handle<engine::SceneObject> moneyPanel;
    engine::Handle<engine::Text> moneyValue;

    engine::Handle<engine::SceneObject> upgradePanel;
    engine::Handle<engine::Text> upgradeText;
    engine::Handle<engine::Image> upgradeIcon;

    engine::Handle<engine::SceneObject> paintPanel;
    engine::Handle<engine::Image> paintJar;

    /// What the paint is for.
    engine::Handle<engine::SceneObject> carPaintIcon;
    engine::Handle<engine::SceneObject> windowPaintIcon;
    engine::Handle<engine::SceneObject> wheelPaintIcon;

    std::vector<RarityColorBinding> colorsBinding;
    std::vector<UpgradeIconBinding> upgradesBinding;

private:
    void ShowPart(const RolledAttachmentItem& part);
};

} // namespace game
