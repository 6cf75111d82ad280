/*
 * Keeps dropdowns and the settings behind them in step both ways: Show puts Current into the
 * widget, and a choice made in the widget reaches Select. The base class does the wiring, and each
 * subclass supplies the two conversions between its setting and an entry number. The setting is
 * read when the component is enabled, so a change made elsewhere meanwhile is not shown at once;
 * the gearbox dropdown also refreshes on a vehicle event.
 */
#include "vehicle/ui/SettingsDropdowns.h"

#include "engine/assets/EnumNames.h"
#include "engine/audio/Audio.h"
#include "engine/render/Quality.h"
#include "engine/ui/Dropdown.h"
#include "vehicle/Drovik_CarController.h"
#include "vehicle/drivetrain/Drovik_Gearbox.h"
#include "vehicle/services/Drovik.h"
#include "vehicle/services/Drovik_Events.h"
#include "vehicle/services/Drovik_Settings.h"
#include "vehicle/ui/KitButton.h"

namespace vehicle {

namespace {

constexpr int AUDIO_OFF = 1;

/// In the dropdown's order, which is not the enumeration's.
constexpr std::array TRANSMISSIONS{TransmissionType::Automatic, TransmissionType::Automatic_DNRP,
                                   TransmissionType::Manual};

// Null without a vehicle as well as for a vehicle without a gearbox, so callers need one test.
Drovik_Gearbox* PlayerGearbox() {
    const Drovik_CarController* car = PlayerVehicle();
    return car != nullptr ? car->Gearbox() : nullptr;
}

} // namespace

void SettingsDropdown::OnCreate() {
    if (auto* dropdown = Object().Get<engine::Dropdown>()) {
        // Select is virtual, so this one subscription reaches the subclass's version.
        dropdown->onValueChanged.Subscribe(this, &SettingsDropdown::Select);
    }
}

void SettingsDropdown::Show() const {
    auto* dropdown = Object().Get<engine::Dropdown>();
    // Without a current value the widget keeps the entry it had. The silent setter keeps Show from
    // coming back through Select and writing the setting it has just read.
    if (const std::optional<int> entry = Current(); entry && dropdown != nullptr) {
        dropdown->SetValueWithoutNotify(*entry);
    }
}

std::optional<int> Drovik_UI_SetAudio::Current() const {
    return engine::PerRun<engine::Audio>().listenerPaused ? AUDIO_OFF : 0;
}

void Drovik_UI_SetAudio::Select(int entry) {
    engine::PerRun<engine::Audio>().listenerPaused = entry == AUDIO_OFF;
}

std::optional<int> Drovik_UI_SetQuality::Current() const {
    return engine::Quality::Level();
}

void Drovik_UI_SetQuality::Select(int entry) {
    engine::Quality::SetLevel(entry);
}

std::optional<int> Drovik_UI_SetBehaviorType::Current() const {
    const Drovik_Settings& settings = Drovik_Settings::Instance();
    // The stored index counts only while the override is on: with 3 stored and the override off,
    // entry 0 is shown.
    return settings.overrideBehavior ? settings.behaviorSelectedIndex : 0;
}

void Drovik_UI_SetBehaviorType::Select(int entry) {
    Drovik::SetBehavior(entry);
}

std::optional<int> Drovik_UI_SetMobileController::Current() const {
    return static_cast<int>(Drovik_Settings::Instance().mobileController);
}

void Drovik_UI_SetMobileController::Select(int entry) {
    const auto& controllers = engine::ENUM_VALUES<MobileController>;
    // A dropdown may list more entries than there are enumerators; the surplus ones do nothing.
    if (entry < std::ssize(controllers)) {
        Drovik::SetMobileController(controllers[entry]);
    }
}

void Drovik_UI_SetGearbox::OnCreate() {
    // The base version makes the subscription to the dropdown, without which choices would not
    // reach Select.
    SettingsDropdown::OnCreate();
    Drovik_Events::Instance().OnVehicleChangedToVehicle.Subscribe(
        this, [this](Drovik_CarController& /*car*/) { Show(); });
}

std::optional<int> Drovik_UI_SetGearbox::Current() const {
    const Drovik_Gearbox* gearbox = PlayerGearbox();
    if (gearbox == nullptr) {
        return std::nullopt;
    }
    // The place in TRANSMISSIONS is the entry number, whatever the enumerator's own value:
    // Automatic_DNRP gives 1 and Manual gives 2. Select indexes the same array, so both directions
    // agree.
    return std::ranges::find(TRANSMISSIONS, gearbox->transmissionType) - TRANSMISSIONS.begin();
}

void Drovik_UI_SetGearbox::Select(int entry) {
    Drovik_Gearbox* gearbox = PlayerGearbox();
    if (gearbox != nullptr && entry < std::ssize(TRANSMISSIONS)) {
        gearbox->transmissionType = TRANSMISSIONS[entry];
    }
}

} // namespace vehicle
