#pragma once

#include "engine/injection/Lifecycle.h"
#include "engine/scene/Event.h"

namespace game {

/// The player's one control: a finger on the screen, anywhere but on the UI.
class IUserInput : public engine::ITickable {
public:
    [[nodiscard]] bool IsHold() const { return _isHold; }

    /// True on a press; false on a release, and again every frame while nothing touches the screen.
    engine::Event<bool> OnHold;
    engine::Event<> OnTap;

protected:
    void Press() {
        _isHold = true;
        OnHold.Invoke(true);
        OnTap.Invoke();
    }

    void Release() {
        _isHold = false;
        OnHold.Invoke(false);
    }

private:
    bool _isHold = false;
};

} // namespace game
