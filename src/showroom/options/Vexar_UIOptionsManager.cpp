/*
 * Writes the player's choices to the profile through Vexar_API and shows them on the options
 * screen. A button is recognised by its name, and the name's position in a table is the number
 * that is stored and the index of its marker. Sliders pass their value straight on, while the two
 * switches toggle and are then read back. RefreshOptions redraws everything from the profile
 * whenever the screen is enabled.
 */
#include "showroom/options/Vexar_UIOptionsManager.h"

#include "engine/scene/Find.h"
#include "highway/profile/Vexar_API.h"

namespace showroom {

using engine::Image;
using highway::Vexar_API;

namespace {

using ChoiceNames = std::array<std::string_view, 4>;

// The order matters: "SteeringWheel" is stored as 2, and EnableTargetControllerImage lists its
// markers in the same order.
constexpr ChoiceNames CONTROLLERS{"Touchscreen", "Accelerometer", "SteeringWheel", "Joystick"};
// Must stay the position of "Joystick" in CONTROLLERS.
constexpr int JOYSTICK = 3;
constexpr ChoiceNames QUALITIES{"Low", "Med", "High", "Ultra"};

// "Med" among the qualities gives 1. An unknown name gives nothing, and the callers then change
// neither the profile nor the markers.
std::optional<int> ChoiceOf(const engine::Button& button, const ChoiceNames& names) {
    const auto name = std::ranges::find(names, button.Name());
    return name == names.end() ? std::nullopt : std::optional<int>(name - names.begin());
}

/// Lights the marker of `choice` alone: none for a choice that has no marker of its own.
void MarkOnly(const std::vector<Image*>& markers, int choice) {
    // One unset marker leaves them all untouched, so the loop below can dereference each of them.
    if (std::ranges::count(markers, nullptr) > 0) {
        return;
    }

    // An index past the end matches no marker and hides them all, as 3 does with the three
    // controller markers.
    for (int index = 0; index < std::ssize(markers); ++index) {
        markers[index]->Object().SetActive(index == choice);
    }
}

// The marker and the "on" text appear together, and the "off" text takes their place otherwise.
void ShowSwitch(bool isOn, Image& marker, engine::SceneObject& onText,
                engine::SceneObject& offText) {
    marker.Object().SetActive(isOn);
    onText.SetActive(isOn);
    offText.SetActive(!isOn);
}

} // namespace

Vexar_UIOptionsManager* Vexar_UIOptionsManager::Instance() {
    return engine::FindInstance<Vexar_UIOptionsManager>();
}

void Vexar_UIOptionsManager::RefreshOptions() {
    EnableTargetControllerImage(Vexar_API::GetControllerType());
    EnableTargetQualityImage(Vexar_API::GetQuality());

    drawDistance->SetValue(Vexar_API::GetDrawDistance());
    masterVolume->SetValue(Vexar_API::GetAudioVolume());
    musicVolume->SetValue(Vexar_API::GetMusicVolume());
    ShowSwitches();
}

void Vexar_UIOptionsManager::SetControllerType(const engine::Button& button) const {
    if (const auto controller = ChoiceOf(button, CONTROLLERS)) {
        Vexar_API::SetControllerType(*controller);

        // The joystick has no marker, so the last one stays lit until the screen is shown again.
        if (*controller != JOYSTICK) {
            EnableTargetControllerImage(*controller);
        }
    }
}

void Vexar_UIOptionsManager::SetQuality(const engine::Button& button) const {
    if (const auto quality = ChoiceOf(button, QUALITIES)) {
        Vexar_API::SetQuality(*quality);
        EnableTargetQualityImage(*quality);
    }
}

void Vexar_UIOptionsManager::SetMasterVolume(const engine::Slider& slider) {
    Vexar_API::SetAudioVolume(slider.Value());
}

void Vexar_UIOptionsManager::SetMusicVolume(const engine::Slider& slider) {
    Vexar_API::SetMusicVolume(slider.Value());
}

void Vexar_UIOptionsManager::SetDrawDistance(const engine::Slider& slider) {
    Vexar_API::SetDrawDistance(slider.Value());
}

void Vexar_UIOptionsManager::SetShadows() const {
    Vexar_API::SetShadows();
    // The call above toggles without returning the new state, so the switches are redrawn from the
    // profile.
    ShowSwitches();
}

void Vexar_UIOptionsManager::SetPP() const {
    Vexar_API::SetPP();
    ShowSwitches();
}

void Vexar_UIOptionsManager::QuitGame() {
    engine::Runtime::Current().Quit();
}

void Vexar_UIOptionsManager::EnableTargetControllerImage(int controllerIndex) const {
    MarkOnly({touch.Get(), tilt.Get(), steeringWheel.Get()}, controllerIndex);
}

void Vexar_UIOptionsManager::EnableTargetQualityImage(int qualityIndex) const {
    MarkOnly({low.Get(), med.Get(), high.Get(), ultra.Get()}, qualityIndex);
}

void Vexar_UIOptionsManager::ShowSwitches() const {
    ShowSwitch(Vexar_API::GetShadows(), *shadows, *shadowsOnText, *shadowsOffText);
    ShowSwitch(Vexar_API::GetPP(), *postProcessing, *postProcessingOnText, *postProcessingOffText);
}

} // namespace showroom
