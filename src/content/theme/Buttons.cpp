/*
 * Builds buttons in layers, each adding to the view that the one before returns. AddBareButton
 * makes the control, its click, the dipping body and the face; AddButton adds the coloured ground;
 * the others put a label, an icon or both on top. The control stays on the outer object and the
 * visible parts go under the body, which ButtonLook scales.
 */
#include "content/theme/Buttons.h"

#include "core/audio/ButtonWithSound.h"

namespace content {

namespace {

constexpr Insets FACE{10, 6, 10, 20};
constexpr Insets TEXT_ROOM = Insets::Symmetric(14, 0);
constexpr Insets ICON_ROOM = Insets::All(10);
constexpr Insets MENU_ICON_ROOM{8, 8, 8, 16};
constexpr float MENU_CAPTION_SIZE = 27.0F;
constexpr Vec2 CLOSE_BUTTON_SIZE{104, 110};

/// Of an icon beside a label, in ems.
constexpr float ICON_SIZE = 1.45F;
constexpr float ICON_GAP = 0.3F;

/// A button shrinks towards a point this far up, so that it seems to be pushed down.
constexpr Vec2 DIP_PIVOT{0.5F, 0.15F};

} // namespace

ButtonView AddBareButton(SceneObject& parent, std::string name, const Spot& spot) {
    auto& button = AddAt<engine::Button>(parent, std::move(name), spot);
    // Looked up once, while the button is built, so an OwnButtonClick must already be in place
    // above it and its addClick must hold a function: calling an empty std::function throws.
    if (const auto* click = parent.GetInParent<OwnButtonClick>()) {
        click->addClick(button);
    } else {
        button.Object().Add<core::ButtonWithSound>();
    }

    SceneObject& body = AddGroup(button.Object(), "body");
    // With a body 150 high, the pressed scale of 0.92 takes off 12: about 10 at the top and 2 at
    // the bottom.
    RectOf(body).SetPivot(DIP_PIVOT);

    auto& look = button.Object().Add<ButtonLook>();
    look.body = body;

    return {button, look, body, AddGroup(body, "face", Fill(FACE))};
}

ButtonView AddButton(SceneObject& parent, std::string name, Tone tone, const Spot& spot) {
    const ButtonView view = AddBareButton(parent, std::move(name), spot);
    // The look was created without a ground and has drawn no sprite so far. SetTone must follow
    // this line to show the first one.
    view.look.ground = view.body.Add<engine::Image>();
    view.look.SetTone(tone);
    return view;
}

ButtonView AddTextButton(SceneObject& parent, std::string name, std::string text, Tone tone,
                         const Spot& spot, const TextLook& look) {
    ButtonView view = AddButton(parent, std::move(name), tone, spot);
    view.label = &AddLabel(view.face, "label", std::move(text), look, Fill(TEXT_ROOM));
    return view;
}

ButtonView AddIconButton(SceneObject& parent, std::string name, engine::Sprite icon, Tone tone,
                         const Spot& spot) {
    ButtonView view = AddButton(parent, std::move(name), tone, spot);
    view.icon = &AddIcon(view.face, "icon", std::move(icon), Fill(ICON_ROOM));
    return view;
}

ButtonView AddIconTextButton(SceneObject& parent, std::string name, engine::Sprite icon,
                             std::string text, Tone tone, const Spot& spot, const TextLook& look) {
    ButtonView view = AddButton(parent, std::move(name), tone, spot);
    // Gap and icon scale with the text: at HEADING's size of 54 the gap is 16.2 and the icon 78.3
    // square.
    SceneObject& row = AddRow(view.face, "row", Fill(), look.size * ICON_GAP).Object();

    view.icon = &AddIcon(row, "icon", std::move(icon), Sized(Vec2(look.size * ICON_SIZE)));
    view.label = &AddInlineLabel(row, "label", std::move(text), look);
    return view;
}

ButtonView AddMenuButton(SceneObject& parent, std::string name, engine::Sprite icon,
                         std::string caption, Tone tone, const Spot& spot) {
    ButtonView view = AddIconButton(parent, std::move(name), std::move(icon), tone, spot);
    // Replaces the even room that AddIconButton gave the icon, with 16 at the bottom to lift it
    // off the caption.
    view.icon->Rect().Stretch(MENU_ICON_ROOM);

    // The caption goes on the body and not the face, so it can be wider than the flat top and
    // still dip with the button. Its negative insets let it reach 14 past either side and 10
    // below.
    view.label =
        &AddLabel(view.body, "label", std::move(caption), CAPTION.WithSize(MENU_CAPTION_SIZE),
                  Along(Side::Bottom, 40, {-14, 0, -14, -10}));
    return view;
}

ButtonView AddCloseButton(SceneObject& panel, std::string name) {
    // Positive offsets from the top right push the button out over the panel's corner.
    const Spot corner = At(anchor::TOP_RIGHT, {GAP, MARGIN}, CLOSE_BUTTON_SIZE);
    return AddIconButton(panel, std::move(name), "icons/close_white", Tone::Red, corner);
}

} // namespace content
