/*
 * Turns one card into the picture of a single reward. Init hides the four mode panels and picks
 * the car's picture, then one of the Show methods turns on its own panel and writes the shared
 * title and rarity texts. The Show methods do not hide each other's panels, so a reused card needs
 * Init before it changes mode.
 */
#include "game/chests/UiLootCard.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/text/NumberFormat.h"

namespace game {

// The car panel is left alone here because each mode sets it. An index outside the list, such as
// -1, leaves every car picture off.
void UiLootCard::Init(int selectedCarIndex) {
    for (const auto& panel : {itemPanel, upgradePanel, moneyPanel, paintPanel}) {
        panel->SetActive(false);
    }

    for (int project = 0; project < std::ssize(carsIcon); ++project) {
        carsIcon[project]->Object().SetActive(project == selectedCarIndex);
    }
}

void UiLootCard::ShowItemMode(const RolledAttachmentItem& part) {
    ShowPart(part);
    itemPanel->SetActive(true);
    itemIcon->sprite = part.icon;
}

void UiLootCard::ShowPaintMode(const RolledAttachmentItem& part) {
    ShowPart(part);
    paintPanel->SetActive(true);
    paintJar->color = part.color;

    // A substring match, so a longer slot id that merely contains "rim_color" also lights the
    // wheel icon. An id matching none of the three leaves all of them off.
    const auto isFor = [&](const char* slot) {
        return part.slotId.find(slot) != std::string::npos;
    };
    wheelPaintIcon->SetActive(isFor("rim_color"));
    carPaintIcon->SetActive(isFor("body_paint"));
    windowPaintIcon->SetActive(isFor("window_color"));
}

void UiLootCard::ShowUpgradeMode(UpgradeType type, int upgradeValue) {
    carPanel->SetActive(false);
    upgradePanel->SetActive(true);

    title->text = engine::EnumName(type);
    rarity->text = "Upgrade";
    upgradeIcon->sprite = GetUpgradeSprite(type);
    upgradeText->text = "+" + engine::FormatGrouped(upgradeValue);
}

void UiLootCard::ShowMoneyMode(int moneyBonus) {
    carPanel->SetActive(false);
    moneyPanel->SetActive(true);

    title->text = "Cash";
    rarity->text = "Bonus";
    moneyValue->text = engine::FormatGrouped(moneyBonus);
}

// A rarity without a binding still changes the text, but the background and the text colour stay
// as they were.
void UiLootCard::SetRarity(LootRarity lootRarity) {
    rarity->text = engine::EnumName(lootRarity);

    const auto colors = std::ranges::find(colorsBinding, lootRarity, &RarityColorBinding::rarity);
    if (colors != colorsBinding.end()) {
        background->sprite = colors->colorSprite;
        rarity->color = colors->colorText;
    }
}

// A type without a binding yields an empty sprite.
engine::Sprite UiLootCard::GetUpgradeSprite(UpgradeType type) const {
    engine::LogInfo("GetUpgradeSprite: {}", engine::EnumName(type));

    const auto icon = std::ranges::find(upgradesBinding, type, &UpgradeIconBinding::type);
    return icon != upgradesBinding.end() ? icon->sprite : engine::Sprite();
}

void UiLootCard::ShowPart(const RolledAttachmentItem& part) {
    carPanel->SetActive(true);
    title->text = part.description;
    SetRarity(part.rarity);
}

} // namespace game
