#pragma once

#include <string>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace core {

/// Shows the whole part of a slider's value on a label, such as "30%".
class SliderVisualValueUpdater final : public engine::Component {
public:
    engine::Handle<engine::Slider> slider;
    engine::Handle<engine::Text> sliderValueText;
    std::string prefix;
    std::string suffix;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowValue(float value);
};

} // namespace core
