#pragma once

#include <functional>

#include "content/theme/ButtonLook.h"
#include "content/theme/Surfaces.h"
#include "engine/ui/Button.h"

namespace content {

inline constexpr Vec2 BUTTON_SIZE{440, 150};
inline constexpr Vec2 WIDE_BUTTON_SIZE{640, 160};
inline constexpr Vec2 SMALL_BUTTON_SIZE{300, 104};
inline constexpr Vec2 ICON_BUTTON_SIZE{120, 126};
inline constexpr Vec2 MENU_BUTTON_SIZE{136, 142};

/// A button and its parts. Every button dips, clicks, and turns grey while not interactable.
struct ButtonView {
    engine::Button& button;
    ButtonLook& look;

    /// What dips with the button: the whole of it, and the flat top inside its outline and lip.
    SceneObject& body;
    SceneObject& face;

    /// Null where the button has none.
    engine::Text* label = nullptr;
    engine::Image* icon = nullptr;
};

/// Gives the buttons that are built below its object a click of their own, in place of the one
/// that the game's sound service plays: a front end with sounds of its own puts it on its screens.
class OwnButtonClick final : public engine::Component {
public:
    std::function<void(engine::Button&)> addClick;
};

/// With no look of its own: a tile or a picture in its `body` becomes a button.
ButtonView AddBareButton(SceneObject& parent, std::string name, const Spot& spot);

/// With an empty face.
ButtonView AddButton(SceneObject& parent, std::string name, Tone tone, const Spot& spot);

/// Its label is named "label".
ButtonView AddTextButton(SceneObject& parent, std::string name, std::string text, Tone tone,
                         const Spot& spot, const TextLook& look = HEADING);

ButtonView AddIconButton(SceneObject& parent, std::string name, engine::Sprite icon, Tone tone,
                         const Spot& spot);

/// An icon and a label side by side: a price, or "RACE" with its flag.
ButtonView AddIconTextButton(SceneObject& parent, std::string name, engine::Sprite icon,
                             std::string text, Tone tone, const Spot& spot,
                             const TextLook& look = HEADING);

/// An icon with a caption over the lower edge, as at the sides of the HUD.
ButtonView AddMenuButton(SceneObject& parent, std::string name, engine::Sprite icon,
                         std::string caption, Tone tone, const Spot& spot);

/// "closeButton", on the top right corner of a panel.
ButtonView AddCloseButton(SceneObject& panel, std::string name = "closeButton");

} // namespace content
