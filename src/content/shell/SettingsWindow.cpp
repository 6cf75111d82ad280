/*
 * Builds the settings popup: a framed panel with a well for the volume and one for haptics. The
 * game::SettingsPopup on the root receives the controls as they are made, and nothing here sets
 * their current values. Both wells share the same headline, and AddChoice makes the two haptics
 * buttons alike except for their tone and place.
 */
#include "content/shell/SettingsWindow.h"

#include "content/theme/Theme.h"
#include "game/settings/SettingsPopup.h"

namespace content {

namespace {

constexpr float FULL_VOLUME = 100.0F;
constexpr float HEADLINE_HEIGHT = 170.0F;
constexpr Vec2 CHOICE_SIZE{180, 112};

/// The icon and the name of a setting, along the top of its well.
SceneObject& AddHeadline(SceneObject& well, engine::Sprite icon, std::string name) {
    SceneObject& line = AddGroup(well, "line", Along(Side::Top, HEADLINE_HEIGHT, {32, 0, 32, 0}));
    AddIcon(line, "icon", std::move(icon), Along(Side::Left, 108));
    // The icon fills the first 108 units and the name starts at 132, which leaves 24 between them.
    AddLabel(line, "name", std::move(name), HEADING.Left(), At(anchor::LEFT, {132, 0}, {270, 80}));
    return line;
}

void AddVolume(SceneObject& body, game::SettingsPopup& popup) {
    // The headline takes 170 of the well's 296, so 126 remain for the slider below it.
    SceneObject& well = AddWell(body, "sound", Along(Side::Top, 296, {0, GAP, 0, 0}));
    SceneObject& line = AddHeadline(well, "icons/sound", "SOUND");
    popup.sliderValueTextMesh =
        AddLabel(line, "sliderValueTextMesh", "", HEADING.Colored(palette::GOLD).Right(),
                 Along(Side::Right, 220));

    popup.soundSlider = AddSlider(well, "soundSlider", Tone::Gold,
                                  Along(Side::Bottom, SLIDER_HEIGHT, Insets::All(36)));
    // Whole numbers from 0 to 100 give the slider 101 positions. Code that reads it gets a
    // percentage, not a fraction.
    popup.soundSlider->wholeNumbers = true;
    popup.soundSlider->SetRange(0, FULL_VOLUME);
}

/// The current choice is the locked one, so that is the one that lights up.
engine::Button& AddChoice(SceneObject& line, std::string name, std::string text, Tone litTone,
                          float x) {
    const ButtonView choice = AddTextButton(line, std::move(name), std::move(text), Tone::Navy,
                                            At(anchor::RIGHT, {x, 0}, CHOICE_SIZE), LABEL);
    // ButtonLook reads this tone when it next redraws, so it has to be set before the popup locks
    // the button.
    choice.look.lockedTone = litTone;
    return choice.button;
}

void AddHaptics(SceneObject& body, game::SettingsPopup& popup) {
    SceneObject& well = AddWell(body, "haptics", Along(Side::Bottom, HEADLINE_HEIGHT));
    SceneObject& line = AddHeadline(well, "icons/haptics", "HAPTICS");

    // ON sits at the right edge, so OFF moves left by a button's width, 180, and half a GAP more.
    popup.vibrationOffButton =
        AddChoice(line, "vibrationOffButton", "OFF", Tone::Red, -CHOICE_SIZE.x - GAP / 2);
    popup.vibrationOnButton = AddChoice(line, "vibrationOnButton", "ON", Tone::Green, 0);
}

} // namespace

void BuildSettingsPopup(SceneObject& root) {
    auto& popup = MakePopup<game::SettingsPopup>(root);

    // The sound well hangs from the top of the body and the haptics well stands on its foot, so
    // changing the 676 changes the space between them.
    const FrameView frame = AddFrame(root, "SETTINGS", {FRAME_WIDTH, 676});
    popup.closeButton = AddCloseButton(frame.panel).button;

    AddVolume(frame.body, popup);
    AddHaptics(frame.body, popup);
}

} // namespace content
