/*
 * The slider is polled every frame, and a gear is sent only when its whole-number position
 * changes, so a resting lever does not keep overriding the input manager.
 */
#include "vehicle/ui/Drovik_UI_DashboardSlider.h"

#include "engine/assets/EnumNames.h"
#include "engine/ui/Slider.h"
#include "vehicle/input/Drovik_InputManager.h"

namespace vehicle {

void Drovik_UI_DashboardSlider::OnCreate() {
    slider = Object().Require<engine::Slider>();
    // Starting from the slider's present value keeps the first frame from counting as a move.
    sliderValue = static_cast<int>(slider->Value());
}

void Drovik_UI_DashboardSlider::OnFrame() {
    const int sliderValueOld = std::exchange(sliderValue, static_cast<int>(slider->Value()));
    const auto& gears = engine::ENUM_VALUES<SemiAutomaticDNRPGear>;

    if (sliderValue != sliderValueOld && sliderValue >= 0 && sliderValue < std::ssize(gears)) {
        Drovik_InputManager::Instance().AutomaticGear(gears[sliderValue]);
    }
}

} // namespace vehicle
