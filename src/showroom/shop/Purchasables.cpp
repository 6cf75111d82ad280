/*
 * Sells unlocks and upgrade levels directly for currency. Each frame compares the balance with the
 * price and updates the controls to match, and a tap pays through Charge. Unlocks are stored in
 * the preferences and read back on enabling, whereas an upgrade's progress is read from its level
 * text.
 */
#include "showroom/shop/Purchasables.h"

#include "engine/log/Log.h"
#include "engine/storage/Preferences.h"
#include "highway/profile/Vexar_API.h"
#include "showroom/shop/CartButtons.h"
#include "showroom/widgets/MenuSounds.h"
#include "showroom/widgets/Vexar_UI_InfoDisplayer.h"
#include "vehicle/ui/CustomizationButtons.h"

namespace showroom {

using engine::PerRun;
using engine::Preferences;
using highway::Vexar_API;

namespace {

/// Takes the price, or tells the player how much is missing, followed by `refusal`.
bool Charge(int price, std::string_view refusal) {
    // A balance equal to the price is enough. With a price of 1000 and a balance of 700, the
    // message begins with 300 and nothing is taken.
    if (const int missing = price - Vexar_API::GetCurrency(); missing > 0) {
        Vexar_UI_InfoDisplayer::Announce(fmt::format("{} {}", missing, refusal));
        return false;
    }

    Vexar_API::ConsumeCurrency(price);
    return true;
}

} // namespace

void Vexar_UI_Purchasable::OnCreate() {
    using namespace vehicle;

    _button = Object().Get<engine::Button>();
    _kitControls = {Object().Get<Drovik_UI_Color>(),   Object().Get<Drovik_UI_Decal>(),
                    Object().Get<Drovik_UI_Neon>(),    Object().Get<Drovik_UI_Siren>(),
                    Object().Get<Drovik_UI_Spoiler>(), Object().Get<Drovik_UI_Wheel>()};
    // An object usually has few of these controls. Dropping the empty handles lets OnFrame use
    // each entry without a check.
    std::erase(_kitControls, engine::Handle<engine::Component>());
}

void Vexar_UI_Purchasable::OnEnable() {
    unlocked = PerRun<Preferences>().HasKey(UnlockKey());
}

void Vexar_UI_Purchasable::OnFrame() {
    canPurchase = Vexar_API::GetCurrency() >= price;
    for (const auto& control : _kitControls) {
        // Being able to pay is enough here, so the kit's control is already enabled when the
        // paying tap arrives. The button below waits for the unlock itself.
        control->SetEnabled(canPurchase || unlocked);
    }

    if (_button) {
        _button->SetInteractable(unlocked);
    }
    lockImage->SetActive(!unlocked);
    priceText->text = unlocked ? "" : std::to_string(price);
}

void Vexar_UI_Purchasable::OnPointerClick(const engine::PointerEvent& /*event*/) {
    if (!_button) {
        engine::LogError("Button is not found on {}. Disabling it.", Name());
        SetEnabled(false);
        return;
    }

    // The test for unlocked comes first, so an owned item is never charged again; the unlock is
    // stored only after the payment succeeded.
    if (!unlocked && Charge(price, "More Money To Purchase This Item!")) {
        unlocked = true;
        PerRun<Preferences>().SetInt(UnlockKey(), 1);
        PlayMenuSound(Object(), unlockAudioclip);
    }
}

void Vexar_UI_Purchasable_ForUpgrades::OnCreate() {
    _upgraderButton = Object().Require<vehicle::Drovik_UI_Upgrade>();
}

void Vexar_UI_Purchasable_ForUpgrades::OnEnable() {
    _upgraderButton->Check();
    canUpgrade = LevelShownBy(*levelText) < maxLevel;
}

void Vexar_UI_Purchasable_ForUpgrades::OnFrame() {
    canPurchase = Vexar_API::GetCurrency() >= price;
    // Within a frame or a tap this can only turn false. OnEnable alone can make it true again.
    canUpgrade = canUpgrade && LevelShownBy(*levelText) < maxLevel;

    Object().Require<engine::Button>().SetInteractable(canPurchase && canUpgrade);
    priceText->text = canUpgrade ? std::to_string(price) : "";
}

void Vexar_UI_Purchasable_ForUpgrades::OnPointerClick(const engine::PointerEvent& /*event*/) {
    // The kit's button has had this tap already, so the last level is shown while it is paid for.
    canUpgrade = canUpgrade && LevelShownBy(*levelText) <= maxLevel;

    // With maxLevel 5, the tap that brings the text to 5 is still charged, as canUpgrade is true
    // from the frame before. The next OnFrame sees 5 and clears it, so later taps cost nothing.
    if (canUpgrade && Charge(price, "More Money Needed To Purchase This Item!")) {
        PlayMenuSound(Object(), unlockAudioclip);
    }
}

} // namespace showroom
