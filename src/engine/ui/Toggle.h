#pragma once

#include "engine/ui/Control.h"

namespace engine {

/// A switch that each click flips.
class Toggle final : public Control {
public:
    /// Optional; active while the toggle is on.
    Handle<SceneObject> checkmark;

    [[nodiscard]] bool IsOn() const { return _isOn; }
    void SetOn(bool isOn);
    void SetOnWithoutNotify(bool isOn);

    Event<bool> onValueChanged;

private:
    void OnCreate() override { SetOnWithoutNotify(_isOn); }
    void OnClicked() override { SetOn(!_isOn); }

    bool _isOn = false;
};

} // namespace engine
