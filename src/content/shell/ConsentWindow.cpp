/*
 * Lays out the consent window on its own canvas: two logos, and a framed panel with a header, a
 * text, two link buttons and an accept button. The labels and logos are created empty, and
 * references to them and to the buttons are stored in the GDPRWindowController on the same root.
 * This code therefore decides only places, sizes and looks, and attaches no handler to any button.
 */
#include "content/shell/ConsentWindow.h"

#include "content/theme/Theme.h"
#include "core/consent/GDPRWindowController.h"

namespace content {

namespace {

constexpr Vec2 PANEL_SIZE{FRAME_WIDTH, 940};
constexpr Vec2 LINK_SIZE{410, 136};

void AddLinks(SceneObject& body, core::GDPRWindowController& window) {
    // The inset of 196 lifts the row off the bottom of the body, where the accept button is
    // placed.
    SceneObject& row =
        AddRow(body, "links", Along(Side::Bottom, LINK_SIZE.y, {0, 0, 0, 196}), MARGIN).Object();
    const TextLook look = CAPTION.WithSize(36);

    // Each button is stored together with its label, so that the controller can set the text as
    // well as react to the press.
    const ButtonView terms =
        AddTextButton(row, "termsButton", "", Tone::Blue, Sized(LINK_SIZE), look);
    window.termsButton = terms.button;
    window.termsText = terms.label;

    const ButtonView privacy =
        AddTextButton(row, "privacyButton", "", Tone::Blue, Sized(LINK_SIZE), look);
    window.privacyButton = privacy.button;
    window.privacyText = privacy.label;
}

} // namespace

void BuildConsentWindow(SceneObject& root) {
    MakeCanvas(root, order::CONSENT);
    auto& window = root.Add<core::GDPRWindowController>();

    window.companyLogo = AddIcon(root, "companyLogo", {}, At(anchor::CENTER, {0, 620}, {820, 460}));
    window.secondLogo = AddIcon(root, "secondLogo", {}, At(anchor::BOTTOM, {0, 60}, {400, 160}));

    SceneObject& stage = AddGroup(root, "stage", At(anchor::CENTER, {0, -220}, PANEL_SIZE));
    const FrameView frame = AddFrame(stage, "", PANEL_SIZE);
    window.headerText = frame.title;

    SceneObject& well = AddWell(frame.body, "well", Along(Side::Top, 400, {0, 12, 0, 0}));
    window.bodyText =
        AddLabel(well, "bodyText", "", PARAGRAPH, Fill(Insets::Symmetric(40, MARGIN)));
    AddLinks(frame.body, window);

    const ButtonView accept = AddTextButton(frame.body, "acceptButton", "", Tone::Green,
                                            At(anchor::BOTTOM, {}, WIDE_BUTTON_SIZE), TITLE);
    window.acceptButton = accept.button;
    window.acceptText = accept.label;

    // The negative offset puts this small label a GAP below the bottom edge of the body, clear of
    // the accept button.
    window.languageCodeText = AddLabel(frame.body, "languageCodeText", "",
                                       CAPTION.WithSize(24).Plain(palette::SLATE).Right(),
                                       At(anchor::BOTTOM_RIGHT, {0, -GAP}, {90, 40}));
}

} // namespace content
