/*
 * Builds the way into a race on the idle screen, and the popup that warns of a low rating. The
 * race button and its lock share one group, and the tutorial bounces that group as a whole, so the
 * group is made first and passed to all three builders. The rating counter goes to another place
 * of the HUD but is written through the same panel. In the popup, a small component compares the
 * car's rating with the one the race asks for.
 */
#include "content/race/RaceEntry.h"

#include "content/idle/IdleHud.h"
#include "content/theme/Theme.h"
#include "engine/assets/Config.h"
#include "engine/text/NumberFormat.h"
#include "game/race/RatingService.h"
#include "game/race/entry/RaceTutorial.h"
#include "game/race/entry/UiRacePanel.h"
#include "game/race/entry/UiRatingPopup.h"

namespace content {

using engine::Handle;
using engine::Text;

namespace {

constexpr float TUTORIAL_BOUNCE = 0.1F;
constexpr Vec2 RATING_WELL_SIZE{400, 220};

/// Writes the car's rating and the next race's into the warning.
class RatingComparison final : public engine::Component {
public:
    // Both handles are used without a check, so whoever adds this component must set them before
    // Construct is called.
    void Construct(game::RatingService& ratings) {
        // The number counts from one here: 1 reads entry 0 and 4 reads entry 3. It must therefore
        // be at least 1 and no more than the number of levels.
        const game::RaceLevelConfig& race = ratings.GetLevelsConfig().at(ratings.GetRaceDone() - 1);
        ownRating->text = engine::FormatGrouped(ratings.GetRating());
        requiredRating->text = engine::FormatGrouped(race.rating);
    }

    Handle<Text> ownRating;
    Handle<Text> requiredRating;
};

void AddRaceButton(game::UiRacePanel& panel, SceneObject& parent) {
    const ButtonView race = AddIconTextButton(parent, "goRaceButton", "icons/flag", "RACE",
                                              Tone::Gold, Fill(), HEADING.WithSize(52));
    // The label's parent carries the headline. A bottom inset of 40 lifts it to make room for the
    // strip of details along the lower edge.
    SceneObject& headline = *race.label->Object().Parent();
    RectOf(headline).Stretch({0, 4, 0, 40});

    panel.goRaceButton = race.button;

    SceneObject& details = AddRow(race.face, "details", Along(Side::Bottom, 52)).Object();
    const TextLook smallPrint = CAPTION.Plain(palette::BROWN);
    panel.raceProgressText = AddInlineLabel(details, "raceProgressText", "", smallPrint);
    panel.difficultyText = AddInlineLabel(details, "difficultyText", "", smallPrint);
}

Text& AddRatingCounter(SceneObject& place) {
    SceneObject& pill = AddImage(place, "UiRating", "skin/pill", Fill({0, 6, 0, 6})).Object();
    SceneObject& row = AddRow(pill, "row", Fill(), GAP / 2).Object();

    AddIcon(row, "star", "icons/star", Sized({64, 64}));
    return AddInlineLabel(row, "ratingText", "", HEADING.Plain(palette::WHITE));
}

// The lock is a look-alike of the button with its own RACE label, placed in the same group, so the
// button's place looks occupied in either state. A change to the headline's size has to be made in
// both.
void AddLock(game::UiRacePanel& panel, SceneObject& parent) {
    SceneObject& lock = AddImage(parent, "lockGO", SkinSprite("button", Tone::Navy)).Object();
    SceneObject& row = AddRow(lock, "row", Fill({0, 12, 0, 66}), GAP / 2).Object();
    AddIcon(row, "icon", "icons/lock", Sized({68, 68}));
    AddInlineLabel(row, "label", "RACE", HEADING.WithSize(52).Colored(palette::MIST));

    panel.lockGO = lock;
    panel.unlockAt = AddLabel(lock, "unlockAt", "", CAPTION.Plain(palette::WHITE),
                              Along(Side::Bottom, 44, {GAP, 0, GAP, MARGIN}));
}

void AddTutorial(game::UiRacePanel& panel, SceneObject& button) {
    SceneObject& stage = MakeCanvas(AddGroup(panel.Object(), "tutorial"), order::TUTORIAL_SHADE);

    auto& tutorial = stage.Add<game::RaceTutorial>();
    tutorial.background = AddTutorialShade(stage, "background");
    tutorial.raceButton = button;
    tutorial.uiRacePanel = panel;
    // The pulse sits on the group and not on the button inside it, so the button and the lock move
    // alike. It is disabled at once, and the button stays still until something enables the
    // bounce.
    tutorial.bounce = button.Add<Pulse>(TUTORIAL_BOUNCE);
    tutorial.bounce->SetEnabled(false);
}

// The corner is an anchor, so the same offset serves the left and the right well. What comes back
// is the empty number label, for the caller to hand to the comparison.
Text& AddRatingWell(SceneObject& body, std::string name, std::string caption, engine::Color color,
                    Vec2 corner) {
    SceneObject& well = AddWell(body, "well", At(corner, {0, -GAP}, RATING_WELL_SIZE));
    AddLabel(well, "caption", std::move(caption), LABEL.Plain(palette::MIST), Along(Side::Top, 86));

    SceneObject& row = AddRow(well, "row", Fill({0, 70, 0, GAP})).Object();
    AddIcon(row, "star", "icons/star", Sized({96, 96}));
    return AddInlineLabel(row, std::move(name), "", HERO.WithSize(104).Colored(color));
}

} // namespace

void AddRaceEntry(const IdleHud& hud) {
    auto& panel = AddAt<game::UiRacePanel>(hud.racePlace, "UiRacePanel");
    // The distance that unlocks racing comes from the rating config, so it is tuned there and not
    // in this layout.
    panel.UnlockRaceMiles =
        engine::LoadConfig<game::RaceRatingConfig>(game::RaceRatingConfig::FILE).unlockRaceMiles;

    SceneObject& button = AddGroup(panel.Object(), "raceButton");
    AddRaceButton(panel, button);
    AddLock(panel, button);
    AddTutorial(panel, button);

    panel.ratingText = AddRatingCounter(hud.ratingPlace);
    hud.hud.racePanel = panel.Object();
}

void BuildLowRatingPopup(SceneObject& root) {
    auto& popup = MakePopup<game::UiRatingPopup>(root);
    const FrameView frame = AddFrame(root, "LOW RATING", {FRAME_WIDTH, 820}, Tone::Red);
    popup.closeButton = AddCloseButton(frame.panel).button;

    auto& comparison = root.Add<RatingComparison>();
    comparison.ownRating =
        AddRatingWell(frame.body, "ownRating", "YOUR CAR", palette::RED, anchor::TOP_LEFT);
    comparison.requiredRating =
        AddRatingWell(frame.body, "requiredRating", "THIS RACE", palette::GOLD, anchor::TOP_RIGHT);
    // This is the very label that the comparison writes, so it can be taken over only after the
    // well above has been made.
    popup.requiredRating = comparison.requiredRating;

    // The top and bottom insets keep the advice between the wells, which are 220 high, and the
    // button at the lower edge.
    AddLabel(frame.body, "advice",
             "This race will be hard to win. Buy Power and tuning parts to raise your rating.",
             PARAGRAPH, Fill({GAP, 270, GAP, 190}));
    popup.raceButton = AddIconTextButton(frame.body, "raceButton", "icons/flag", "RACE ANYWAY",
                                         Tone::Gold, At(anchor::BOTTOM, {}, WIDE_BUTTON_SIZE))
                           .button;
}

} // namespace content
