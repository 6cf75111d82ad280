#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"
#include "showroom/shop/Vexar_CartItem.h"

namespace showroom {

/// One row of the cart's list.
class Vexar_UI_CartItem final : public engine::Component {
public:
    /// Also tells the remove controls below it.
    void SetItem(const Vexar_CartItem& newItem);

    Vexar_CartItem item;
    engine::Handle<engine::Text> itemNameText;
    engine::Handle<engine::Text> priceText;
};

/// Takes an item out of the cart when it is tapped.
class Vexar_UI_RemoveItem final : public engine::Component, public engine::IPointerHandler {
public:
    Vexar_CartItem item;

private:
    void OnPointerClick(const engine::PointerEvent& event) override;
};

/// The way out of the shop, which stays shut while the cart holds anything.
class Vexar_UI_CustomizationBackButton final : public engine::Component {
public:
    void OnClick() const;

    engine::Handle<engine::SceneObject> mainMenuPanel;
};

} // namespace showroom
