/*
 * Builds the mechanic's speech bubble in a low and a high version, and the system that supplies
 * its lines. Both versions only place the root and a stage; BuildBubble then fills the stage and
 * hands the parts to a ui::TutorialPopup on the root. It also stores two positions each for actor
 * and bubble, one in place and one off the screen. AddDialogSystem is independent of this: it
 * loads the lines and passes the system to its installer.
 */
#include "content/shell/Dialogs.h"

#include "content/theme/Theme.h"
#include "engine/assets/Config.h"
#include "ui/dialog/DialogTutorialSystem.h"

namespace content {

namespace {

constexpr Vec2 STAGE_SIZE{1024, 430};
constexpr Vec2 ACTOR_SIZE{338, 400};
constexpr float BUBBLE_HEIGHT = 290.0F;
constexpr float SPEECH_SIZE = 50.0F;
constexpr float HIGH_BUBBLE_Y = 900.0F;
constexpr float SECONDS_PER_CHARACTER = 0.025F;

/// Far enough to leave even a window that lies on its side.
constexpr Vec2 SLIDE{2400, 0};

/// Shows its object's picture only while the bubble waits for a tap.
class TapHint final : public engine::Component {
public:
    explicit TapHint(ui::TutorialPopup& popup) : _popup(popup) {}

private:
    void OnLateFrame() override {
        // Asks the popup anew in each late frame, so nothing has to tell the hint when typing
        // ends. Only the image is switched; the object and this component stay as they are.
        Object().Require<engine::Image>().SetEnabled(!_popup->IsTyping() && !_popup->IsHidden());
    }

    engine::Handle<ui::TutorialPopup> _popup;
};

SceneObject& AddActor(SceneObject& stage) {
    SceneObject& actor = AddGroup(stage, "actor", At(anchor::BOTTOM_LEFT, {-8, 0}, ACTOR_SIZE));
    // The portrait stops 36 above the actor's foot, behind the plate, which is 88 high.
    AddIcon(actor, "portrait", "characters/mechanic", Fill({0, 0, 0, 36}));

    // The plate also hides where the portrait ends.
    SceneObject& plate = AddImage(actor, "plate", SkinSprite("button", Tone::Gold),
                                  Along(Side::Bottom, 88, {14, 0, 22, 0}))
                             .Object();
    AddLabel(plate, "name", "MO", LABEL, Fill({0, 0, 0, 14}));
    return actor;
}

SceneObject& AddSpeech(SceneObject& stage, ui::TutorialPopup& popup) {
    // The bubble takes the width that the actor leaves: 1024 - 338 = 686.
    const Vec2 size{STAGE_SIZE.x - ACTOR_SIZE.x, BUBBLE_HEIGHT};
    SceneObject& bubble =
        AddImage(stage, "bg", "skin/bubble", At(anchor::BOTTOM_RIGHT, {0, 100}, size)).Object();
    // Of the tail's 64 units, 52 stick out to the left and 12 overlap the bubble, so no gap shows.
    AddImage(bubble, "tail", "skin/bubble_tail", At(anchor::BOTTOM_LEFT, {-52, 76}, {64, 80}));

    popup.text =
        AddLabel(bubble, "text", "", PARAGRAPH.WithSize(SPEECH_SIZE).Colored(palette::INK).Left(),
                 Fill({40, 32, 36, 40}));
    popup.text->style.verticalAlign = engine::VerticalAlign::Top;

    const Spot corner = At(anchor::BOTTOM_RIGHT, {-MARGIN, -GAP}, {76, 76});
    SceneObject& hint = AddIcon(bubble, "hint", "icons/play", corner).Object();
    hint.Add<Bob>(Vec2(12, 0));
    hint.Add<TapHint>(popup);
    return bubble;
}

void BuildBubble(SceneObject& root, SceneObject& stage) {
    // Comes before the parts, because AddSpeech stores its text in the popup and gives the popup
    // to the hint.
    auto& popup = root.Add<ui::TutorialPopup>();
    stage.Add<PopIn>();

    popup.actor = RectOf(AddActor(stage));
    // The position is read back after placing, so a new spot in AddActor needs no change here. The
    // actor leaves 2400 to the left and the bubble 2400 to the right.
    popup.anchoredPositionActorInit = popup.actor->AnchoredPosition();
    popup.anchoredPositionActorTo = popup.anchoredPositionActorInit - SLIDE;

    popup.bg = RectOf(AddSpeech(stage, popup));
    popup.anchoredPositionBGInit = popup.bg->AnchoredPosition();
    popup.anchoredPositionBGTo = popup.anchoredPositionBGInit + SLIDE;

    popup.clickable = AddAt<engine::Button>(stage, "clickable");
}

} // namespace

void BuildLowBubble(SceneObject& root) {
    RectOf(root).Stretch();
    BuildBubble(root, AddGroup(root, "stage", At(anchor::BOTTOM, {0, MARGIN}, STAGE_SIZE)));
}

void BuildHighBubble(SceneObject& root) {
    // SetAnchors has to follow Place, so that the bottom anchors are the ones that stay and the y
    // of 900 counts from there.
    RectOf(root)
        .Place(anchor::CENTER, {0, HIGH_BUBBLE_Y}, STAGE_SIZE)
        .SetAnchors(anchor::BOTTOM, anchor::BOTTOM);
    BuildBubble(root, AddGroup(root, "stage"));
}

void AddDialogSystem() {
    SceneObject& object = SceneObject::Create("DialogTutorialSystem");

    auto& dialogs = object.Add<ui::DialogTutorialSystem>();
    dialogs.delayBetweenMessagese = SECONDS_PER_CHARACTER;
    dialogs.dialogTutorialData = engine::LoadConfig<std::vector<ui::DialogTutorialData>>("dialogs");

    object.Add<ui::DialogSystemInstaller>().dialogTutorialSystem = dialogs;
}

} // namespace content
