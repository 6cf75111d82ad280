/*
 * Puts together what whole screens need: canvases, framed windows, popup fades and dimming, and
 * tutorial pointers. Popups are registered here as templates under an id, and buttons are given
 * that same id to open them. The shades share one builder, and each caller then replaces its
 * opacity. The tutorial pieces are built in full but switched off, so their users have to activate
 * them.
 */
#include "content/theme/Screens.h"

#include "content/theme/Motion.h"
#include "ui/popups/PopupButtons.h"
#include "ui/popups/PopupLoaders.h"
#include "ui/popups/UIAnimation.h"
#include "ui/popups/UiFade.h"

namespace content {

namespace {

constexpr Insets FRAME_BODY{44, 104, 44, 60};
constexpr float RIBBON_INSET = 90.0F;
constexpr float RIBBON_OVERHANG = 66.0F;
constexpr float POPUP_FADE_SECONDS = 0.15F;
constexpr float BACKDROP_SECONDS = 0.2F;
constexpr float POPUP_SHADE = 0.65F;
constexpr float BACKDROP_SHADE = 0.45F;
constexpr float TUTORIAL_SHADE_OPACITY = 0.6F;
constexpr float HAND_SIZE = 190.0F;

/// From the middle of the hand's picture to its fingertip, in its own size.
constexpr Vec2 FINGERTIP{-0.09F, 0.42F};

} // namespace

SceneObject& MakeCanvas(SceneObject& object, int sortOrder) {
    // Gives the object a rectangle if it has none, before the canvas is added.
    RectOf(object);
    object.Add<engine::Canvas>().sortOrder = sortOrder;
    return object;
}

SceneObject& AddScreen(std::string name, int sortOrder) {
    return engine::CreateCanvas(std::move(name), sortOrder).Object();
}

FrameView AddFrame(SceneObject& parent, std::string title, Vec2 size, Tone tone) {
    SceneObject& panel = AddPanel(parent, "panel", Sized(size));
    panel.Add<PopIn>();

    SceneObject& body = AddGroup(panel, "body", Fill(FRAME_BODY));
    // The negative top inset lifts the ribbon 66 units above the panel. Of its 160 units 94 then
    // cover the panel, so the body's top margin of 104 clears it by 10.
    const Insets overhang{RIBBON_INSET, -RIBBON_OVERHANG, RIBBON_INSET, 0};
    const Spot banner = Along(Side::Top, RIBBON_HEIGHT, overhang);

    return {panel, AddRibbon(panel, std::move(title), tone, banner), body};
}

void DressPopup(ui::BasePopup& popup) {
    RectOf(popup.Object()).Stretch();

    // The scene's backdrop stands still during a pause, so each popup does part of the dimming.
    AddShade(popup.Object(), "shield").color.a = POPUP_SHADE;

    // Both directions share this one object, so a later change to its duration alters the opening
    // and the closing alike.
    const auto fade = std::make_shared<ui::UIAnimationFade>();
    fade->duration = POPUP_FADE_SECONDS;
    popup.inAnimation = fade;
    popup.outAnimation = fade;
}

void RegisterPopup(const std::string& popupId, std::function<void(SceneObject&)> build) {
    // The key is the loader's own path followed by the id, so the id passed here must match the
    // one a button opens.
    engine::RegisterTemplate(ui::AddressablePopupAssetsLoader::PATH + popupId, std::move(build));
}

void OpenOnClick(engine::Button& button, std::string popupId) {
    button.Object().Add<ui::ShowPopupButton>().popupId = std::move(popupId);
}

void AddPopupBackdrop() {
    SceneObject& canvas = AddScreen("BackdropCanvas", order::BACKDROP);
    SceneObject& shade = AddShade(canvas, "UiFade").Object();
    shade.Require<engine::Image>().color.a = BACKDROP_SHADE;

    auto& fade = shade.Add<ui::UiFade>();
    fade.canvasGroup = shade.Add<engine::CanvasGroup>();
    fade.durationSec = BACKDROP_SECONDS;
    // These popups are left out by key, so a new speech bubble has to be added to this list to
    // keep the scene bright.
    fade.IgnoredForKeys = {ui::PopupKeys::TUTORIAL_POP_UP1, ui::PopupKeys::TUTORIAL_POP_UP2};
}

SceneObject& AddTutorialShade(SceneObject& parent, std::string name) {
    engine::Image& shade = AddShade(parent, std::move(name));
    shade.color.a = TUTORIAL_SHADE_OPACITY;
    shade.Object().SetActive(false);
    return shade.Object();
}

SceneObject& AddPointingHand(SceneObject& target, std::string name) {
    // The hand is shifted by the reverse of its fingertip's offset. At size 190 the tip lies at
    // (-17.1, 79.8) from the picture's middle, so the middle goes to (17.1, -79.8) and the tip
    // meets the target's centre.
    const Spot pointing = At(anchor::CENTER, -FINGERTIP * HAND_SIZE, Vec2(HAND_SIZE));

    SceneObject& hand = AddIcon(target, std::move(name), "icons/hand", pointing).Object();
    // A target that is itself a row or column would otherwise give the hand a place among its
    // children.
    RectOf(hand).IgnoreLayout();
    hand.Add<Bob>(Vec2(0, -MARGIN));
    hand.SetActive(false);
    return hand;
}

} // namespace content
