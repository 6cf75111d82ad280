/*
 * Applies one option per button and tints the button whose choice is current. Quality buttons
 * compare themselves with the engine's level on every frame, so they also follow changes made
 * elsewhere. Controller buttons read a stored preference instead, and only on their first frame
 * and after a click on one of them.
 */
#include "showroom/options/OptionButtons.h"

#include "engine/render/Quality.h"
#include "engine/scene/Find.h"
#include "engine/storage/Preferences.h"
#include "vehicle/services/Drovik.h"

namespace showroom {

using engine::PerRun;
using engine::Preferences;

namespace {

constexpr const char* CONTROLLER_KEY = "ControllerType";

} // namespace

void Vexar_UI_QualityButton::OnClick() const {
    engine::Quality::SetLevel(static_cast<int>(_graphicsLevel));
}

void Vexar_UI_QualityButton::OnCreate() {
    _image = Object().GetInChildren<engine::Image>();
    // Kept before OnFrame first tints the image, so that the tint can be undone.
    _defButtonColor = _image->color;
}

void Vexar_UI_QualityButton::OnFrame() {
    const bool isChosen = engine::Quality::Level() == static_cast<int>(_graphicsLevel);
    _image->color = isChosen ? CHOSEN_OPTION_COLOR : _defButtonColor;
}

void Vexar_UI_Controller_Type::OnClick() const {
    PerRun<Preferences>().SetInt(CONTROLLER_KEY, static_cast<int>(_controllerType));
    vehicle::Drovik::SetMobileController(static_cast<vehicle::MobileController>(_controllerType));

    // All of these buttons are checked again, since the one that lost the choice must drop its
    // tint.
    for (const auto* button : engine::FindComponents<Vexar_UI_Controller_Type>()) {
        button->Check();
    }
}

void Vexar_UI_Controller_Type::OnFirstFrame() {
    _sprite = Object().GetInChildren<engine::Image>();
    _defCol = _sprite->color;

    // The first button to get here stores the default, and the others then find the key.
    if (!PerRun<Preferences>().HasKey(CONTROLLER_KEY)) {
        PerRun<Preferences>().SetInt(CONTROLLER_KEY, static_cast<int>(ControllerType::keypad));
    }
    Check();
}

void Vexar_UI_Controller_Type::Check() const {
    const auto stored = static_cast<ControllerType>(PerRun<Preferences>().GetInt(CONTROLLER_KEY));
    // Another button's click can reach this one before its first frame, when it has no image yet.
    // A stored value outside the two choices leaves the colour as it is.
    if (_sprite && (stored == ControllerType::keypad || stored == ControllerType::accelerometer)) {
        _sprite->color = stored == _controllerType ? CHOSEN_OPTION_COLOR : _defCol;
    }
}

} // namespace showroom
