#pragma once

#include <string>

#include <boost/describe.hpp>

namespace showroom {

/// Something that the showroom sells through its cart.
struct Vexar_CartItem {
    enum class CartItemType {
        Paint,
        Wheel,
        Spoiler,
        Decal,
        Neon,
        UpgradeEngine,
        UpgradeHandling,
        UpgradeSpeed,
        Customization
    };
    BOOST_DESCRIBE_NESTED_ENUM(CartItemType, Paint, Wheel, Spoiler, Decal, Neon, UpgradeEngine,
                               UpgradeHandling, UpgradeSpeed, Customization)

    CartItemType itemType = CartItemType::Paint;
    /// The key of the preferences that marks it as bought.
    std::string saveKey;
    int price = 0;

    bool operator==(const Vexar_CartItem&) const = default;
};

} // namespace showroom
