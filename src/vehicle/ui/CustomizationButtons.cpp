/*
 * Turns clicks and slider moves into changes to the player's vehicle. Each action looks up the
 * player's car, its customizer and the manager it needs afresh, so the controls follow a change of
 * vehicle without being told. The upgrade label and the slider also read back from the car every
 * frame, which keeps them right when something else alters it.
 */
#include "vehicle/ui/CustomizationButtons.h"

#include "engine/scene/Find.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "vehicle/Drovik_CarController.h"
#include "vehicle/customization/Accessories.h"
#include "vehicle/customization/Drovik_Customizer.h"
#include "vehicle/customization/Drovik_VehicleUpgrade_CustomizationManager.h"
#include "vehicle/customization/Drovik_VehicleUpgrade_PaintManager.h"
#include "vehicle/customization/Drovik_VehicleUpgrade_WheelManager.h"

namespace vehicle {

using engine::Color;

namespace {

/// In the order of PickedColor.
constexpr Color PAINTS[] = {
    Color::Hex(0xFF7410), Color::Hex(0xD92A20), Color::Hex(0x2DB83D),
    Color::Hex(0x1B56EC), Color::Hex(0x1A1B22), Color::Hex(0xF4F4F8),
    Color::Hex(0x14D4E0), Color::Hex(0xD428D0), Color::Hex(0xFF7DB2),
};

Drovik_Customizer* PlayerCustomizer() {
    const Drovik_CarController* car = PlayerVehicle();
    return car != nullptr ? car->Customizer() : nullptr;
}

// Takes the customizer's getter as a member pointer, so callers need just one null check: no
// player, no customizer and no such manager all come back as null.
template <class T>
T* PlayerManager(T* (Drovik_Customizer::*accessor)() const) {
    const Drovik_Customizer* customizer = PlayerCustomizer();
    return customizer != nullptr ? (customizer->*accessor)() : nullptr;
}

} // namespace

Color Drovik_UI_Color::ColorOf(PickedColor picked) {
    // The enumerator's number is the index, so Blue, the fourth, gives PAINTS[3], 0x1B56EC. A new
    // colour needs an entry at the same place in both lists.
    return PAINTS[static_cast<int>(picked)];
}

void Drovik_UI_Color::OnClick() {
    if (auto* manager = PlayerManager(&Drovik_Customizer::PaintManager)) {
        manager->Paint(ColorOf(pickedColor));
    }
}

void Drovik_UI_Wheel::OnClick() {
    if (auto* manager = PlayerManager(&Drovik_Customizer::WheelManager)) {
        manager->UpdateWheel(wheelIndex);
    }
}

void Drovik_UI_Upgrade::OnClick() {
    if (auto* manager = PlayerManager(&Drovik_Customizer::UpgradeManager)) {
        manager->Upgrade(upgradeClass);
        // Shows the new level at once instead of at the next frame.
        Check();
    }
}

void Drovik_UI_Upgrade::Check() const {
    const auto* manager = PlayerManager(&Drovik_Customizer::UpgradeManager);
    // A button without a label still upgrades. When the manager is missing, the label keeps its
    // last text.
    if (manager != nullptr && levelText) {
        levelText->text = std::to_string(manager->PartOf(upgradeClass).Level());
    }
}

void Drovik_UI_Spoiler::OnClick() {
    if (auto* manager = PlayerManager(&Drovik_Customizer::SpoilerManager)) {
        manager->Upgrade(index);
    }
}

void Drovik_UI_Siren::OnClick() {
    if (auto* manager = PlayerManager(&Drovik_Customizer::SirenManager)) {
        manager->Upgrade(index);
    }
}

void Drovik_UI_Neon::OnClick() {
    if (auto* manager = PlayerManager(&Drovik_Customizer::NeonManager)) {
        manager->Upgrade(index);
    }
}

void Drovik_UI_Decal::OnClick() {
    if (auto* manager = PlayerManager(&Drovik_Customizer::DecalManager)) {
        manager->Upgrade(location, index);
    }
}

void Drovik_UI_DecalSetLocation::OnClick() {
    // Hidden buttons are included, so a decal panel that is closed now has the right side when it
    // opens. The car itself changes only when one of those buttons is clicked.
    for (auto* button : engine::FindComponents<Drovik_UI_Decal>(engine::Search::IncludeInactive)) {
        button->location = location;
    }
}

void Drovik_UI_DeleteCustomization::OnClick() {
    if (Drovik_Customizer* customizer = PlayerCustomizer()) {
        customizer->Delete();
    }
}

void Drovik_UI_CustomizationSlider::OnCreate() {
    Object().Require<engine::Slider>().onValueChanged.Subscribe(
        this, &Drovik_UI_CustomizationSlider::Change);
}

void Drovik_UI_CustomizationSlider::OnFrame() {
    if (const auto* manager = PlayerManager(&Drovik_Customizer::CustomizationManager)) {
        // Setting the value with a notification would call Change, and so have the car customized
        // again from the slider's own refresh.
        Object().Require<engine::Slider>().SetValueWithoutNotify(manager->customizationData.*
                                                                 setting);
    }
}

void Drovik_UI_CustomizationSlider::Change(float value) const {
    if (auto* manager = PlayerManager(&Drovik_Customizer::CustomizationManager)) {
        // Customize takes the whole set, so one figure is changed in a copy of the current data
        // and the rest go back as they were.
        Drovik_CustomizationData data = manager->customizationData;
        data.*setting = value;
        manager->Customize(data);
    }
}

} // namespace vehicle
