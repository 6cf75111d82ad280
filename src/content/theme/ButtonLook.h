#pragma once

#include "content/theme/Palette.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"

namespace content {

/// Makes the control on its object dip under a finger and turn grey while it cannot be used.
class ButtonLook final : public engine::Component {
public:
    /// What dips. It is a child, so that the touch area stays as it is.
    engine::Handle<engine::SceneObject> body;

    /// Optional; takes the button sprite of the tone.
    engine::Handle<engine::Image> ground;

    Tone tone = Tone::Green;

    /// A choice that is locked because it is the current one has a bright tone here.
    Tone lockedTone = Tone::Grey;

    /// Changes `tone` once the button is on the screen.
    void SetTone(Tone newTone);

private:
    void OnCreate() override;
    void ShowTone();
    void ShowPressed(bool isPressed);

    engine::Tween _dip;
};

} // namespace content
