#pragma once

#include <boost/describe/enum.hpp>

#include "vehicle/customization/Drovik_VehicleUpgrade_UpgradeManager.h"
#include "vehicle/customization/Projections.h"
#include "vehicle/ui/KitButton.h"

namespace engine {
class Text;
}

// Controls that change the player's vehicle. They do nothing when there is none, or when its
// customizer lacks the manager that they need.
namespace vehicle {

class Drovik_UI_Color final : public KitButton {
public:
    enum class PickedColor { Orange, Red, Green, Blue, Black, White, Cyan, Magenta, Pink };
    BOOST_DESCRIBE_NESTED_ENUM(PickedColor, Orange, Red, Green, Blue, Black, White, Cyan, Magenta,
                               Pink)

    [[nodiscard]] static engine::Color ColorOf(PickedColor picked);
    void OnClick() override;

    PickedColor pickedColor = PickedColor::Orange;
};

class Drovik_UI_Wheel final : public KitButton {
public:
    void OnClick() override;

    int wheelIndex = 0;
};

class Drovik_UI_Upgrade final : public KitButton {
public:
    void OnClick() override;

    /// Writes the level into levelText.
    void Check() const;

    UpgradeClass upgradeClass = UpgradeClass::Engine;
    engine::Handle<engine::Text> levelText;

private:
    void OnEnable() override { Check(); }
    void OnFrame() override { Check(); }
};

// For these four an index of NOTHING_CHOSEN takes the part off.

class Drovik_UI_Spoiler final : public KitButton {
public:
    void OnClick() override;

    int index = 0;
};

class Drovik_UI_Siren final : public KitButton {
public:
    void OnClick() override;

    int index = 0;
};

class Drovik_UI_Neon final : public KitButton {
public:
    void OnClick() override;

    int index = 0;
};

class Drovik_UI_Decal final : public KitButton {
public:
    void OnClick() override;

    DecalLocation location = DecalLocation::Front;
    int index = 0;
};

/// Points all the scene's decal buttons at one side of the car.
class Drovik_UI_DecalSetLocation final : public KitButton {
public:
    void OnClick() override;

    DecalLocation location = DecalLocation::Front;
};

class Drovik_UI_DeleteCustomization final : public KitButton {
public:
    void OnClick() override;
};

/// Ties the Slider on the same object to one figure of the car's set-up.
class Drovik_UI_CustomizationSlider final : public engine::Component {
public:
    float Drovik_CustomizationData::*setting = &Drovik_CustomizationData::cambersFront;

private:
    void OnCreate() override;
    void OnFrame() override;
    void Change(float value) const;
};

} // namespace vehicle
