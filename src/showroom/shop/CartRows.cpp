/*
 * Fills the rows of the cart, removes items from it and guards the way back to the main menu. A
 * row hands a copy of its item to its remove controls, which later name that item to the menu
 * manager.
 */
#include "showroom/shop/CartRows.h"

#include "engine/assets/EnumNames.h"
#include "showroom/menu/Vexar_UI_MainmenuPanel.h"
#include "showroom/widgets/Vexar_UI_InfoDisplayer.h"

namespace showroom {

void Vexar_UI_CartItem::SetItem(const Vexar_CartItem& newItem) {
    item = newItem;
    itemNameText->text = engine::EnumName(item.itemType);
    priceText->text = fmt::format("$ {}", item.price);

    // The controls hold copies, so a row's item must be changed through SetItem or a tap would
    // remove the old one.
    for (auto* remove : Object().GetAllInChildren<Vexar_UI_RemoveItem>()) {
        remove->item = item;
    }
}

void Vexar_UI_RemoveItem::OnPointerClick(const engine::PointerEvent& /*event*/) {
    Vexar_MainMenuManager::Instance()->RemoveItemFromCart(item);
}

void Vexar_UI_CustomizationBackButton::OnClick() const {
    const auto* panel = Vexar_UI_MainmenuPanel::Instance();
    if (panel == nullptr) {
        return;
    }
    if (!panel->MainMenuManager().itemsInCart.empty()) {
        Vexar_UI_InfoDisplayer::Announce(
            "You've left items in your cart, please clear or purchase the items!");
        return;
    }

    panel->EnableMenu(*mainMenuPanel);
    panel->SetPanelTitleText("Main Menu");
}

} // namespace showroom
