/*
 * Keeps the shop's price tags in step with what is owned, and passes tapped items to the main menu
 * panel. One-time items look up their save key in the preferences; upgrades read their level from
 * the text of the kit's button and work out the price from it. Both refresh their state when
 * enabled and again on a tap, before anything is passed on.
 */
#include "showroom/shop/CartButtons.h"

#include <charconv>

#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "showroom/menu/Vexar_UI_MainmenuPanel.h"
#include "vehicle/ui/CustomizationButtons.h"

namespace showroom {
namespace {

/// Each level costs another quarter of the default price, up to six quarters.
constexpr int PRICE_STEPS = 4;
constexpr int MOST_PRICE_STEPS = 6;

void ShowPrice(engine::SceneObject& panel, engine::Text& label, bool isForSale, int price) {
    panel.SetActive(isForSale);
    label.text = isForSale ? fmt::format("${}", price) : "";
}

} // namespace

void Vexar_UI_PurchaseItem::CheckPurchase() {
    isPurchased = engine::PerRun<engine::Preferences>().HasKey(item.saveKey);
    ShowPrice(*pricePanel, *priceText, !isPurchased, item.price);
}

void Vexar_UI_PurchaseItem::OnPointerClick(const engine::PointerEvent& /*event*/) {
    if (Object().Require<engine::Button>().CanInteract()) {
        CheckPurchase();
        Vexar_UI_MainmenuPanel::Instance()->CheckItemPurchased(item);
    }
}

void Vexar_UI_PurchaseCustomization::CheckPurchase() {
    // The base version sets isPurchased, which the rest of this method depends on.
    Vexar_UI_PurchaseItem::CheckPurchase();

    for (const auto& panel : customizationPanels) {
        panel->interactable = isPurchased;
    }
    if (isPurchased) {
        Object().SetActive(false);
    }
}

int Vexar_UI_PurchaseUpgrade::UpgradeLevel() const {
    return LevelShownBy(*KitButton().levelText);
}

int Vexar_UI_PurchaseUpgrade::UpgradePrice() const {
    // With a default price of 1000, level 0 costs 1000 * 1 / 4 = 250 and level 4 costs 1250; from
    // level 5 on it stays at 1500. Multiplying before the integer division keeps the quarters from
    // being rounded away.
    return defaultPrice * std::min(UpgradeLevel() + 1, MOST_PRICE_STEPS) / PRICE_STEPS;
}

bool Vexar_UI_PurchaseUpgrade::CheckPurchase() {
    KitButton().Check();
    isUpgraded = UpgradeLevel() >= maximumLevel;

    KitButton().SetEnabled(!isUpgraded);
    ShowPrice(*pricePanel, *priceText, !isUpgraded, UpgradePrice());
    return isUpgraded;
}

void Vexar_UI_PurchaseUpgrade::OnPointerClick(const engine::PointerEvent& /*event*/) {
    // CheckPurchase refreshes the level first and returns true at the last one, so a finished
    // upgrade is not passed on.
    if (KitButton().IsActiveAndEnabled() && !CheckPurchase()) {
        // Only the item's price changes; defaultPrice stays the base of every later calculation.
        item.price = UpgradePrice();
        Vexar_UI_MainmenuPanel::Instance()->CheckUpgradePurchased(item);
    }
}

vehicle::Drovik_UI_Upgrade& Vexar_UI_PurchaseUpgrade::KitButton() const {
    return Object().Require<vehicle::Drovik_UI_Upgrade>();
}

int LevelShownBy(const engine::Text& label) {
    int level = 0;
    // Reads leading digits only, so "3/5" gives 3. Empty text, a leading letter or a number too
    // large for an int leaves the 0 from above.
    std::from_chars(label.text.data(), label.text.data() + label.text.size(), level);
    return level;
}

} // namespace showroom
