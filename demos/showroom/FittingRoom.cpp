/*
 * Rebuilds the shown car from its saved state whenever the cart changes or something has undressed
 * it, then clicks the control of each item in the cart. A tapped Fitting undresses the car first,
 * so that only the owned part is added before the save.
 */
#include "demos/showroom/FittingRoom.h"

#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "showroom/menu/Vexar_MainMenuManager.h"
#include "vehicle/ui/CustomizationButtons.h"

namespace demos {
namespace {

showroom::Vexar_MainMenuManager& Showroom() {
    return *showroom::Vexar_MainMenuManager::Instance();
}

} // namespace

void FittingRoom::Stock(const std::string& saveKey, vehicle::KitButton& control) {
    _controls[saveKey] = control;
}

void FittingRoom::Undress() {
    Showroom().LoadCustomization();
    Showroom().ApplyCustomization();
    _worn.reset();
}

void FittingRoom::OnLateFrame() {
    // An empty _worn differs even from an empty cart, so Undress forces a rebuild here.
    if (_worn == Showroom().itemsInCart) {
        return;
    }

    Undress();
    // Set after Undress, which clears it.
    _worn = Showroom().itemsInCart;
    for (const showroom::Vexar_CartItem& item : *_worn) {
        // Items without a stocked control are skipped.
        if (const auto control = _controls.find(item.saveKey); control != _controls.end()) {
            control->second->OnClick();
        }
    }
}

void Fitting::OnPointerClick(const engine::PointerEvent& /*event*/) {
    auto& control = Object().Require<vehicle::KitButton>();
    if (!Object().Require<engine::Button>().CanInteract() || !control.IsEnabled()) {
        return;
    }

    room->Undress();
    if (IsOwned()) {
        if (item) {
            Showroom().RemoveItemFromCart(*item);
        }
        control.OnClick();
        Showroom().SaveCustomization();
    }
}

bool Fitting::IsOwned() const {
    if (!item || item->saveKey.empty()) {
        return true;
    }

    // An upgrade is paid for level by level.
    return Object().Get<vehicle::Drovik_UI_Upgrade>() == nullptr &&
           engine::PerRun<engine::Preferences>().HasKey(item->saveKey);
}

} // namespace demos
