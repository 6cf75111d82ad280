/*
 * Keeps a switch and its checkmark in step; listeners hear of real changes only, after the
 * checkmark is set.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetOn(bool isOn) {
    if (isOn != _isOn) {
        SetOnWithoutNotify(isOn);
        onValueChanged.Invoke(isOn);
    }
}

void Toggle::SetOnWithoutNotify(bool isOn) {
    _isOn = isOn;
    if (checkmark) {
        checkmark->SetActive(isOn);
    }
}

} // namespace engine
