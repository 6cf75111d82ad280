/*
 * Builds the card template that serves every kind of reward. Panels for a part, money, an upgrade
 * and paint lie over each other in one stage, and all are built switched on, with handles in
 * UiLootCard to choose between them. Around the stage go the cars in a corner and the foot with
 * title and rarity. The tables filled at the end give the card its look for each rarity and its
 * icon for each upgrade type.
 */
#include "content/chests/LootCard.h"

#include "content/idle/UpgradeCards.h"
#include "content/theme/Theme.h"
#include "engine/assets/Config.h"
#include "game/chests/UiLootCard.h"
#include "game/config/CarUIData.h"

namespace content {

using game::LootRarity;
using game::UiLootCard;

namespace {

constexpr float FOOT_HEIGHT = 150.0F;
// On a card of 430 by 574 this leaves a stage of 390 by 316. The foot takes up 20 to 170 from the
// bottom and the stage begins at 174, so they stay 4 apart.
constexpr Insets STAGE{20, 84, 20, FOOT_HEIGHT + 24};
// The icon ends 70 above the panel's bottom while the amount is 110 high, so the number overlaps
// the icon by up to 40.
constexpr Insets ABOVE_AMOUNT{40, 0, 40, 70};
constexpr float SHINE_OPACITY = 0.5F;

/// What a part's card is about stands in the middle; money and levels have a number below them.
engine::Text& AddAmount(SceneObject& panel, std::string name) {
    return AddLabel(panel, std::move(name), "", HERO.WithSize(96), Along(Side::Bottom, 110));
}

void AddPaintPanel(SceneObject& stage, UiLootCard& card) {
    SceneObject& panel = AddGroup(stage, "paintPanel");
    card.paintPanel = panel;

    // The jar is three pictures of the same size, one on another. Only the paint is kept in the
    // card, so it can be coloured without touching the glass or the shine.
    AddIcon(panel, "jar", "icons/paint_jar_base");
    card.paintJar = AddIcon(panel, "paintJar", "icons/paint_jar_paint");
    AddIcon(panel, "shine", "icons/paint_jar_shine");

    // One corner serves all three icons, so just one of them should show at a time.
    const Spot corner = At(anchor::BOTTOM_RIGHT, {}, {128, 128});
    card.carPaintIcon = AddIcon(panel, "carPaintIcon", "slots/body_paint", corner).Object();
    card.wheelPaintIcon = AddIcon(panel, "wheelPaintIcon", "slots/rim_color", corner).Object();
    card.windowPaintIcon = AddIcon(panel, "windowPaintIcon", "slots/window_color", corner).Object();
}

void AddPrizes(SceneObject& stage, UiLootCard& card) {
    card.itemPanel = AddGroup(stage, "itemPanel");
    card.itemIcon = AddIcon(*card.itemPanel, "itemIcon", {});

    card.moneyPanel = AddGroup(stage, "moneyPanel");
    AddIcon(*card.moneyPanel, "moneyIcon", "icons/coins", Fill(ABOVE_AMOUNT));
    card.moneyValue = AddAmount(*card.moneyPanel, "moneyValue");

    card.upgradePanel = AddGroup(stage, "upgradePanel");
    card.upgradeIcon = AddIcon(*card.upgradePanel, "upgradeIcon", {}, Fill(ABOVE_AMOUNT));
    card.upgradeText = AddAmount(*card.upgradePanel, "upgradeText");

    AddPaintPanel(stage, card);
}

/// The car that a part fits, in the card's corner.
void AddCars(SceneObject& root, UiLootCard& card) {
    card.carPanel = AddGroup(root, "carPanel", At(anchor::TOP_LEFT, {14, -12}, {160, 100}));
    for (const engine::Sprite& car :
         engine::LoadConfig<game::CarUIData>(game::CarUIData::FILE).carSprites) {
        // Icons are added in the order of the config's sprites, so an index into carsIcon is the
        // same car's index in carSprites.
        card.carsIcon.emplace_back(AddIcon(*card.carPanel, "car", car));
    }
}

void AddFoot(SceneObject& root, UiLootCard& card) {
    SceneObject& foot = AddStrip(root, "foot", Along(Side::Bottom, FOOT_HEIGHT, Insets::All(20)));
    // The title takes 14 + 68 from the top and the rarity 16 + 50 from the bottom, 148 of the
    // foot's 150, so a larger font needs a higher foot.
    card.title =
        AddLabel(foot, "title", "", HEADING.WithSize(48), Along(Side::Top, 68, {16, 14, 16, 0}));
    card.rarity = AddLabel(foot, "rarity", "", LABEL.WithSize(36).Colored(palette::GREEN),
                           Along(Side::Bottom, 50, {16, 0, 16, 16}));
}

void BindLooks(UiLootCard& card) {
    // One row for each rarity that the chest studio builds. A new rarity needs its own row here.
    card.colorsBinding = {
        {LootRarity::Common, SkinSprite("tile", Tone::Grey), palette::MIST},
        {LootRarity::Rare, SkinSprite("tile", Tone::Blue), palette::BLUE},
        {LootRarity::Epic, SkinSprite("tile", Tone::Purple), palette::PURPLE},
        {LootRarity::Legendary, SkinSprite("tile", Tone::Gold), palette::GOLD},
    };

    // Runs over the enum's values, so a new upgrade type gets its row without a change here.
    for (const game::UpgradeType type : engine::ENUM_VALUES<game::UpgradeType>) {
        card.upgradesBinding.push_back({type, UpgradeIcon(type)});
    }
}

} // namespace

void BuildLootCard(SceneObject& root) {
    RectOf(root).SetSize(LOOT_CARD_SIZE);
    root.Add<PopIn>();

    auto& card = root.Add<UiLootCard>();
    card.background = AddTile(root, "background", Tone::Green, Fill());

    SceneObject& stage = AddGroup(root, "stage", Fill(STAGE));
    AddShine(stage, palette::WHITE.WithAlpha(SHINE_OPACITY), Sized(Vec2(LOOT_CARD_SIZE.x - GAP)));
    AddPrizes(stage, card);

    AddCars(root, card);
    AddFoot(root, card);
    BindLooks(card);
}

} // namespace content
