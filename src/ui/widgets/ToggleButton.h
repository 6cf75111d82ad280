#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace ui {

/// A button with two looks, which each click swaps. Until the first change it looks as it was
/// built.
class ToggleButton final : public engine::Component {
public:
    engine::Handle<engine::Button> button;
    engine::Handle<engine::SceneObject> activeState;
    engine::Handle<engine::SceneObject> inactiveState;
    engine::Handle<engine::Image> activeIcon;
    engine::Handle<engine::Image> inActiveIcon;

    [[nodiscard]] bool IsActive() const { return _isActive; }

    void ChangeState(bool state);
    void ChangeState() { ChangeState(!_isActive); }

    engine::Event<bool> OnStateChanged;

private:
    void OnCreate() override;

    bool _isActive = false;
};

} // namespace ui
