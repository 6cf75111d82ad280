#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// What is paid for on the spot, with no cart. Each stands beside one of the kit's controls and its
// button, and answers a tap even while the button does not.

namespace vehicle {
class Drovik_UI_Upgrade;
}

namespace showroom {

/// Keeps a button locked until it is paid for. The purchase is remembered by the object's name.
class Vexar_UI_Purchasable final : public engine::Component, public engine::IPointerHandler {
public:
    bool canPurchase = true;
    bool unlocked = false;
    int price = 1000;
    engine::Handle<engine::Text> priceText;
    engine::Handle<engine::SceneObject> lockImage;
    engine::AudioClip unlockAudioclip;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnPointerClick(const engine::PointerEvent& event) override;

    [[nodiscard]] std::string UnlockKey() const { return "Unlocked_" + Name(); }

    engine::Handle<engine::Button> _button;
    std::vector<engine::Handle<engine::Component>> _kitControls;
};

/// Charges for each level that the kit's upgrade button adds.
class Vexar_UI_Purchasable_ForUpgrades final : public engine::Component,
                                               public engine::IPointerHandler {
public:
    bool canUpgrade = true;
    bool canPurchase = true;
    int maxLevel = 5;
    int price = 1000;
    engine::Handle<engine::Text> priceText;
    engine::Handle<engine::Text> levelText;
    engine::AudioClip unlockAudioclip;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnPointerClick(const engine::PointerEvent& event) override;

    engine::Handle<vehicle::Drovik_UI_Upgrade> _upgraderButton;
};

} // namespace showroom
