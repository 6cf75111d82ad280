#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"
#include "showroom/shop/Vexar_CartItem.h"

// What puts things into the cart. Each stands beside the button that is tapped.

namespace vehicle {
class Drovik_UI_Upgrade;
}

namespace showroom {

/// Something that is bought once.
class Vexar_UI_PurchaseItem : public engine::Component, public engine::IPointerHandler {
public:
    /// Shows the price for as long as the item is not owned.
    virtual void CheckPurchase();

    Vexar_CartItem item;
    engine::Handle<engine::SceneObject> pricePanel;
    engine::Handle<engine::Text> priceText;
    bool isPurchased = false;

private:
    void OnEnable() override { CheckPurchase(); }
    void OnPointerClick(const engine::PointerEvent& event) override;
};

/// The key to whole shelves of the shop. It is gone once it is bought.
class Vexar_UI_PurchaseCustomization final : public Vexar_UI_PurchaseItem {
public:
    void CheckPurchase() override;

    std::vector<engine::Handle<engine::CanvasGroup>> customizationPanels;
};

/// The next level of one of the kit's upgrade buttons, dearer with each.
class Vexar_UI_PurchaseUpgrade final : public engine::Component, public engine::IPointerHandler {
public:
    [[nodiscard]] int UpgradeLevel() const;
    [[nodiscard]] int UpgradePrice() const;

    /// Shows the level and its price; true at the last level.
    bool CheckPurchase();

    /// Its price at creation becomes `defaultPrice`.
    Vexar_CartItem item;
    int defaultPrice = 0;
    int maximumLevel = 5;
    engine::Handle<engine::SceneObject> pricePanel;
    engine::Handle<engine::Text> priceText;
    bool isUpgraded = false;

private:
    void OnCreate() override { defaultPrice = item.price; }
    void OnEnable() override { CheckPurchase(); }
    void OnPointerClick(const engine::PointerEvent& event) override;

    [[nodiscard]] vehicle::Drovik_UI_Upgrade& KitButton() const;
};

/// The whole number that a label shows, or 0.
[[nodiscard]] int LevelShownBy(const engine::Text& label);

} // namespace showroom
