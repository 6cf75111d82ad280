#pragma once

#include <map>
#include <optional>

#include "engine/ui/PointerHandlers.h"
#include "showroom/shop/Vexar_CartItem.h"
#include "vehicle/ui/KitButton.h"

namespace demos {

/// Keeps the shown car as it is saved plus what is in the cart, so that a part that was only tried
/// on is never saved along with one that was paid for.
class FittingRoom final : public engine::Component {
public:
    /// The control that puts the item of this key on the car.
    void Stock(const std::string& saveKey, vehicle::KitButton& control);

    /// Takes everything off that is not saved; the cart's items return later in the frame.
    void Undress();

private:
    void OnLateFrame() override;

    std::map<std::string, engine::Handle<vehicle::KitButton>> _controls;
    /// Empty while the car wears less than the cart holds.
    std::optional<std::vector<showroom::Vexar_CartItem>> _worn;
};

/// Saves a part that is the player's when its button is tapped. Add it after the button and the
/// kit's control, and before whatever sells the part.
class Fitting final : public engine::Component, public engine::IPointerHandler {
public:
    engine::Handle<FittingRoom> room;
    /// None for what is not sold through the cart; with no key, a part that everybody owns.
    std::optional<showroom::Vexar_CartItem> item;

private:
    void OnPointerClick(const engine::PointerEvent& event) override;

    [[nodiscard]] bool IsOwned() const;
};

} // namespace demos
