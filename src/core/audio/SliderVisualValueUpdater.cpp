/*
 * Keeps a label in step with a slider while enabled, refreshing it on enabling because changes in
 * between were not heard.
 */
#include "core/audio/SliderVisualValueUpdater.h"

#include <fmt/format.h>

namespace core {

void SliderVisualValueUpdater::OnEnable() {
    slider->onValueChanged.Subscribe(this, &SliderVisualValueUpdater::ShowValue);
    ShowValue(slider->Value());
}

void SliderVisualValueUpdater::OnDisable() {
    if (slider) {
        slider->onValueChanged.Unsubscribe(this);
    }
}

void SliderVisualValueUpdater::ShowValue(float value) {
    // The cast drops the fraction: 29.9 shows 29.
    sliderValueText->text = fmt::format("{0}{1}{2}", prefix, static_cast<int>(value), suffix);
}

} // namespace core
