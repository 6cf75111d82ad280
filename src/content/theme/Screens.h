#pragma once

#include "content/theme/Buttons.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "ui/popups/BasePopup.h"

namespace content {

/// The canvases' sort orders, from back to front.
namespace order {

inline constexpr int HUD = 0;

/// A tutorial's dimming, and the button that a canvas of its own lifts above that.
inline constexpr int TUTORIAL_SHADE = 10;
inline constexpr int TUTORIAL_TARGET = 20;
inline constexpr int BACKDROP = 90;
inline constexpr int POPUPS = 100;
inline constexpr int DEVELOPER = 500;
inline constexpr int CONSENT = 900;
inline constexpr int CURTAIN = 1000;
inline constexpr int ADS = 2000;

} // namespace order

/// Makes `object` a canvas.
SceneObject& MakeCanvas(SceneObject& object, int sortOrder);

/// A new canvas in the active scene.
SceneObject& AddScreen(std::string name, int sortOrder = order::HUD);

struct FrameView {
    SceneObject& panel;
    engine::Text& title;

    /// Inside the panel's margins, below the title.
    SceneObject& body;
};

/// A panel in the middle of the screen under a title banner. It springs in when it is shown.
FrameView AddFrame(SceneObject& parent, std::string title, Vec2 size, Tone tone = Tone::Blue);

/// The widest frame that leaves room for its close button.
inline constexpr float FRAME_WIDTH = 940.0F;

/// Gives a popup the whole screen and the usual fades, which also run during a pause.
void DressPopup(ui::BasePopup& popup);

/// The first line of a popup's template. Whatever lies beneath it cannot be touched.
template <class TPopup>
TPopup& MakePopup(SceneObject& root) {
    auto& popup = root.Add<TPopup>();
    DressPopup(popup);
    return popup;
}

/// Makes a popup known to the popup service.
void RegisterPopup(const std::string& popupId, std::function<void(SceneObject&)> build);

void OpenOnClick(engine::Button& button, std::string popupId);

/// Dims the scene behind every popup but the speech bubbles.
void AddPopupBackdrop();

/// Dims the game a little and stops touches while a tutorial points at something. Returned switched
/// off.
SceneObject& AddTutorialShade(SceneObject& parent, std::string name);

/// A bobbing hand that points up at the middle of `target`. Returned switched off.
SceneObject& AddPointingHand(SceneObject& target, std::string name);

} // namespace content
