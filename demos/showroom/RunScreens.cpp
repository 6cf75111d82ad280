/*
 * Builds what is on screen during a run: the HUD, the countdown, the results and the pause menu,
 * as children of one canvas. Each part has a panel component on an object that stays active, and
 * the widgets are stored in that panel's handles so that it can fill, show and hide them later.
 * Buttons call the panels' static functions directly, or go through a captured panel where its own
 * state is needed. The results and the pause menu start switched off, and the menu's options come
 * from the shared menu parts.
 */
#include "demos/showroom/RunScreens.h"

#include "demos/showroom/DrivingControls.h"
#include "demos/showroom/MenuParts.h"
#include "engine/tween/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClipMask.h"
#include "showroom/options/OptionButtons.h"
#include "showroom/options/Vexar_UI_OptionsManager.h"
#include "showroom/run/RunControls.h"
#include "showroom/run/Vexar_UI_DynamicScoreDisplayer.h"
#include "showroom/run/Vexar_UI_GameOverPanel.h"
#include "showroom/run/Vexar_UI_GameplayPanel.h"
#include "showroom/widgets/SmallWidgets.h"
#include "showroom/widgets/Vexar_UI_ButtonSlideAnimation.h"
#include "showroom/widgets/Vexar_UI_CountAnimation.h"

namespace demos {

using namespace content;
using engine::Text;
using Hud = showroom::Vexar_UI_GameplayPanel;
using PauseMenu = showroom::Vexar_UI_OptionsManager;
using Results = showroom::Vexar_UI_GameOverPanel;
using Slide = showroom::Vexar_UI_ButtonSlideAnimation;

namespace {

// Distances from the upper edge.
constexpr float READOUT_LINE = 170;
constexpr float DAMAGE_LINE = 290;
// The upper edge of the first row of drawers; AddDrawer works out the further rows from it.
constexpr float DRAWER_LINE = 400;

constexpr Vec2 READOUT_SIZE{340, 96};
constexpr Vec2 METER_SIZE{340, BAR_HEIGHT};
constexpr float METER_ICON_SIZE = 84;
constexpr Vec2 DRAWER_SIZE{300, 150};
constexpr float DRAWER_CAPTION_HEIGHT = 44;
constexpr float FULL_DAMAGE = 100;

constexpr Vec2 COUNTDOWN_SIZE{700, 320};
constexpr Vec2 COUNTDOWN_OFFSET{0, 260};
constexpr float COUNTDOWN_TEXT_SIZE = 280;
constexpr float COUNTDOWN_POP_SECONDS = 0.3F;

constexpr Vec2 PAUSE_SIZE{FRAME_WIDTH, 1530};
constexpr Vec2 RESULTS_SIZE{FRAME_WIDTH, 1260};
constexpr float SCORE_HEIGHT = 230;
constexpr float RESULT_HEIGHT = 120;
constexpr float RESULT_ICON_SIZE = 80;
constexpr float FIGURE_WIDTH = 170;
constexpr Vec2 RESULT_BUTTON_SIZE{400, 150};

// The icon's side and the unit's side each take 96 units, the height of the pill, which leaves 340
// - 192 = 148 for the figure between them.
Text& AddReadout(SceneObject& hud, const char* name, const char* icon, const char* unit,
                 const Spot& spot) {
    const PillView pill = AddPill(hud, "readout", name, icon, spot);
    ApplyLook(pill.value, HEADING.Right());
    // Digits of equal width keep the figure from shaking sideways while it changes.
    pill.value.style.tabularDigits = true;
    pill.value.Rect().Stretch({READOUT_SIZE.y, 0, READOUT_SIZE.y, 0});
    AddLabel(pill.root, "unit", unit, CAPTION.Plain(palette::MIST),
             Along(Side::Right, READOUT_SIZE.y - GAP, {0, GAP / 2, GAP * 0.7F, 0}));
    return pill.value;
}

engine::Slider& AddIconMeter(SceneObject& hud, const char* name, const char* icon, Tone tone,
                             const Spot& spot) {
    engine::Slider& meter = AddMeter(hud, name, tone, spot);
    // The negative offset hangs the icon out over the meter's left end, so the meter needs free
    // room on that side.
    AddIcon(meter.Object(), "icon", icon, At(anchor::LEFT, {-MARGIN, 0}, Vec2(METER_ICON_SIZE)));
    return meter;
}

/// A tile at the side of the screen; returns its figure.
Text& AddDrawer(SceneObject& hud, const char* name, const char* caption, Tone tone, Vec2 corner,
                int row) {
    // A left-hand drawer is moved in from the left; with a different corner it is taken to be on
    // the right. Row 0 starts 400 below the upper edge and row 1 another 150 + GAP further down.
    const Vec2 offset{corner == anchor::TOP_LEFT ? MARGIN : -MARGIN,
                      -DRAWER_LINE - static_cast<float>(row) * (DRAWER_SIZE.y + GAP)};
    SceneObject& tile = AddTile(hud, "drawer", tone, At(corner, offset, DRAWER_SIZE)).Object();
    AddLabel(tile, "caption", caption, CAPTION,
             Along(Side::Top, DRAWER_CAPTION_HEIGHT, {0, GAP / 2, 0, 0}));

    Text& figure = AddLabel(tile, name, "", TITLE, Fill({0, DRAWER_CAPTION_HEIGHT, 0, GAP}));
    figure.style.tabularDigits = true;
    return figure;
}

// Fills the HUD panel's handles. What belongs to the HUD goes under `content`, not under the
// panel's own object, so that clipping and fading reach all of it, the driving controls included.
void AddHud(SceneObject& canvas) {
    auto& hud = AddAt<Hud>(canvas, "Hud");
    SceneObject& content = AddGroup(hud.Object(), "content");
    hud.content = content;
    // In a wide window the drawers would wait in plain sight.
    content.Add<engine::ClipMask>();
    // Comes in with the car, and waits for the game when it is paused.
    content.Add<engine::CanvasGroup>();
    content.Add<showroom::Vexar_UI_Fade>();

    hud.score = AddPill(content, "scorePill", "score", "icons/trophy",
                        At(anchor::TOP, {0, -MARGIN - GAP / 2}, MONEY_PILL_SIZE))
                    .value;
    hud.speed = AddReadout(content, "speed", "icons/speedometer", "KM/H",
                           At(anchor::TOP_LEFT, {MARGIN + GAP, -READOUT_LINE}, READOUT_SIZE));
    hud.distance = AddReadout(content, "distance", "icons/road", "KM",
                              At(anchor::TOP_RIGHT, {-MARGIN, -READOUT_LINE}, READOUT_SIZE));

    hud.damageSlider = AddIconMeter(content, "damageSlider", "icons/wrench", Tone::Red,
                                    At(anchor::TOP_RIGHT, {-MARGIN, -DAMAGE_LINE}, METER_SIZE));
    // Lets the meter take damage as a figure from 0 to 100. The other meter keeps the maximum that
    // it was made with.
    hud.damageSlider->SetMaxValue(FULL_DAMAGE);
    hud.bombSlider = AddIconMeter(content, "bombSlider", "icons/flame", Tone::Gold,
                                  At(anchor::TOP_LEFT, {MARGIN + GAP, -DAMAGE_LINE}, METER_SIZE));

    // TIME LEFT and WRONG WAY are given the same corner and row, so they share one place; COMBO
    // takes the row below them.
    hud.timeLeft = AddDrawer(content, "timeLeft", "TIME LEFT", Tone::Purple, anchor::TOP_LEFT, 0);
    hud.oppositeDirection =
        AddDrawer(content, "oppositeDirection", "WRONG WAY", Tone::Red, anchor::TOP_LEFT, 0);
    hud.combo = AddDrawer(content, "combo", "COMBO", Tone::Gold, anchor::TOP_LEFT, 1);
    hud.highSpeed = AddDrawer(content, "highSpeed", "HIGH SPEED", Tone::Blue, anchor::TOP_RIGHT, 0);

    // The pause button and the RESUME button of the pause menu are both bound to ResumeGame, so
    // that function has to work in both directions.
    OnClick(AddIconButton(content, "pauseButton", "icons/pause_white", Tone::Navy,
                          At(anchor::TOP_LEFT, {MARGIN, -MARGIN}, ICON_BUTTON_SIZE)),
            PauseMenu::ResumeGame);
    OnClick(AddIconButton(content, "cameraButton", "icons/camera_white", Tone::Navy,
                          At(anchor::TOP_RIGHT, {-MARGIN, -MARGIN}, ICON_BUTTON_SIZE)),
            PauseMenu::ChangeCamera);
    AddDrivingControls(content);

    // The text starts empty, and its displayer sits on the same object and holds a handle to it.
    Text& points =
        AddLabel(content, "scoreText", "", TITLE.Colored(palette::GOLD), Sized(DRAWER_SIZE));
    points.Object().Add<showroom::Vexar_UI_DynamicScoreDisplayer>().scoreText = points;
}

// Builds one beat per second, counting 0 in. With COUNTDOWN_SECONDS at 3, the label shows 3, 2, 1
// and GO! at 0, 1, 2 and 3 seconds, and is cleared after 4.
engine::Tween CountDown(Text& label) {
    engine::Sequence beats(&label);
    for (int left = COUNTDOWN_SECONDS; left >= 0; --left) {
        // `left` is copied because the callback runs long after the loop has ended. The label is
        // only referred to, and the sequence is tied to it.
        beats.AppendCallback([&label, left] {
            label.text = left > 0 ? std::to_string(left) : "GO!";
            label.color = left > 0 ? palette::WHITE : palette::GREEN;
            // Each beat starts again from nothing. The pop takes 0.3 seconds, so it is over before
            // the next beat resets the scale.
            label.Object().SetLocalScale({});
            engine::TweenScale(label.Object(), engine::Vec3{1}, COUNTDOWN_POP_SECONDS)
                .SetEase(engine::Ease::OutBack);
        });
        beats.AppendInterval(1);
    }
    return beats.OnComplete([&label] { label.text.clear(); });
}

void AddCountDown(SceneObject& canvas) {
    Text& label = AddLabel(canvas, "countdown", "", HERO.WithSize(COUNTDOWN_TEXT_SIZE),
                           At(anchor::CENTER, COUNTDOWN_OFFSET, COUNTDOWN_SIZE));
    // The clip is a function and not a finished tween, so a fresh sequence is built whenever it is
    // called.
    label.Object().Add<engine::Animator>().AddClip("Count", [&label] { return CountDown(label); });
    label.Object().Add<showroom::Vexar_UI_CountDown>();
}

struct QuickController {
    const char* name;
    const char* caption;
    showroom::Vexar_UI_Controller_Type::ControllerType type;
};

struct QuickQuality {
    const char* name;
    const char* caption;
    showroom::Vexar_UI_QualityButton::GraphicsLevel level;
};

// The captions match those in the options menu, but the names and the types behind them are
// separate, so a change to one list does not reach the other.
constexpr QuickController QUICK_CONTROLLERS[] = {
    {"keypadButton", "BUTTONS", showroom::Vexar_UI_Controller_Type::ControllerType::keypad},
    {"tiltButton", "TILT", showroom::Vexar_UI_Controller_Type::ControllerType::accelerometer}};
constexpr QuickQuality QUICK_QUALITIES[] = {
    {"lowButton", "LOW", showroom::Vexar_UI_QualityButton::GraphicsLevel::Low},
    {"mediumButton", "MED", showroom::Vexar_UI_QualityButton::GraphicsLevel::Medium},
    {"highButton", "HIGH", showroom::Vexar_UI_QualityButton::GraphicsLevel::High}};

/// The two settings that a player may want to change in the middle of a run, a touch away. The
/// options show every choice; these buttons tint the one that is in force.
void AddQuickSettings(SceneObject& column) {
    SceneObject& steering = AddChoiceRow(column, "STEERING");
    for (const auto& [name, caption, type] : QUICK_CONTROLLERS) {
        const ButtonView view = AddChoice(steering, name, caption);
        // The component is made with its setting and lives on the button's own object, so the
        // reference held by the click callback lasts as long as the button. The quality buttons
        // below work the same way.
        const auto& choice = view.button.Object().Add<showroom::Vexar_UI_Controller_Type>(type);
        OnClick(view, [&choice] { choice.OnClick(); });
    }

    SceneObject& quality = AddChoiceRow(column, "QUALITY");
    for (const auto& [name, caption, level] : QUICK_QUALITIES) {
        const ButtonView view = AddChoice(quality, name, caption);
        const auto& choice = view.button.Object().Add<showroom::Vexar_UI_QualityButton>(level);
        OnClick(view, [&choice] { choice.OnClick(); });
    }
}

// Nests the menu in three levels. The panel's object stays active, `pausedMenu` below it hides
// everything at once, and inside that the buttons and the options are two separate groups, so that
// the panel can swap one for the other.
void AddPauseMenu(SceneObject& canvas) {
    auto& pause = AddAt<PauseMenu>(canvas, "pause");
    pause.pausedMenu = AddGroup(pause.Object(), "pausedMenu");
    pause.pausedMenu->SetActive(false);

    pause.pausedButtons = AddGroup(*pause.pausedMenu, "PauseMenu");
    AddShade(*pause.pausedButtons, "shade");
    SceneObject& column =
        AddColumn(AddFrame(*pause.pausedButtons, "PAUSE", PAUSE_SIZE).body, "column").Object();
    // Adds one wide button to the column and returns its object. Only the restart button's object
    // is kept, since the panel has a handle for it.
    const auto add = [&column](const char* name, const char* icon, const char* caption, Tone tone,
                               std::function<void()> action) {
        const ButtonView view =
            AddIconTextButton(column, name, icon, caption, tone, Sized(WIDE_BUTTON_SIZE));
        OnClick(view, std::move(action));
        return &view.button.Object();
    };

    add("resumeButton", "icons/play_white", "RESUME", Tone::Green, PauseMenu::ResumeGame);
    pause.restartButton =
        add("restartButton", "icons/restart_white", "RESTART", Tone::Blue, PauseMenu::RestartGame);
    add("cameraButton", "icons/camera_white", "CAMERA", Tone::Blue, PauseMenu::ChangeCamera);
    // OptionsMenu needs the panel itself, hence the capture; the other buttons here pass static
    // functions.
    add("optionsButton", "icons/gear_white", "OPTIONS", Tone::Blue,
        [&pause] { pause.OptionsMenu(true); });
    add("mainMenuButton", "icons/home_white", "MAIN MENU", Tone::Red, PauseMenu::MainMenu);
    AddQuickSettings(column);

    pause.optionsMenu = AddOptionsMenu(*pause.pausedMenu, [&pause] { pause.OptionsMenu(false); });
}

/// Stacks the lines of the results, each of which slides in after the one above.
class ResultLines {
public:
    explicit ResultLines(SceneObject& body) : _body(body) {}

    // Places a line below the ones added before it. The score line, 230 high, starts at 0, so the
    // next starts at 230 + GAP / 2 and the one after at 350 + GAP.
    SceneObject& Add(float height) {
        SceneObject& line = AddWell(_body, "line", Along(Side::Top, height, {0, _top, 0, 0}));
        _top += height + GAP / 2;

        auto& slide = line.Add<Slide>();
        // The exchange stores this slide for the next call and returns the one before it. The
        // first line gets null and has nothing to wait for; the second gets the first line's
        // slide, and so on down the chain. Lines therefore slide in in the order in which they are
        // added.
        slide.playWhenThisEnds = std::exchange(_previous, &slide);
        return line;
    }

private:
    SceneObject& _body;
    // Distance from the top of the body to the next line, with the gap already counted in.
    float _top = 0;
    Slide* _previous = nullptr;
};

// Shows "0" until something gives the animation a figure to count to.
Text& AddCounter(SceneObject& line, const char* name, const TextLook& look, const Spot& spot) {
    Text& counter = AddLabel(line, name, "0", look, spot);
    counter.Object().Add<showroom::Vexar_UI_CountAnimation>();
    return counter;
}

SceneObject& AddCaptionedLine(ResultLines& lines, const char* icon, const char* caption) {
    SceneObject& line = lines.Add(RESULT_HEIGHT);
    AddIcon(line, "icon", icon, At(anchor::LEFT, {GAP, 0}, Vec2(RESULT_ICON_SIZE)));
    // Keeps clear of the icon on the left and of two figure columns on the right, 2 * 170 + MARGIN
    // wide, so a long caption has to fit between them.
    AddLabel(line, "caption", caption, CAPTION.Colored(palette::MIST).Left(),
             Fill({RESULT_ICON_SIZE + 2 * GAP, 0, 2 * FIGURE_WIDTH + MARGIN, 0}));
    return line;
}

/// Returns what was achieved, and the money that it paid.
std::pair<Text*, Text*> AddResult(ResultLines& lines, const std::string& name, const char* icon,
                                  const char* caption) {
    SceneObject& line = AddCaptionedLine(lines, icon, caption);
    // The cash icon is 80 * 0.6 = 48 wide, so the money ends 48 + MARGIN from the right edge. The
    // achievement ends one column further in, at 218 + MARGIN.
    const float moneyInset = RESULT_ICON_SIZE * 0.6F + MARGIN;
    AddIcon(line, "cash", "icons/cash",
            At(anchor::RIGHT, {-GAP, 0}, Vec2(RESULT_ICON_SIZE * 0.6F)));

    // Pointers are returned, not references, so that std::tie can assign both straight into the
    // panel's handles. The caller must name the achievement first and the money second.
    return {&AddLabel(line, name, "", LABEL.Right(),
                      Along(Side::Right, FIGURE_WIDTH, {0, 0, FIGURE_WIDTH + moneyInset, 0})),
            &AddCounter(line, (name + "Money").c_str(), LABEL.Colored(palette::GREEN).Right(),
                        Along(Side::Right, FIGURE_WIDTH, {0, 0, moneyInset, 0}))};
}

// Adds six lines, whose order here is both their order on screen and the order in which they slide
// in. Together they take 230 + 5 * 120 = 830 units plus 3 * GAP, and a further line would have to
// fit above the buttons at the bottom of the same body.
void AddResultLines(SceneObject& body, Results& results) {
    ResultLines lines(body);

    SceneObject& score = lines.Add(SCORE_HEIGHT);
    AddLabel(score, "caption", "SCORE", LABEL.Colored(palette::MIST),
             Along(Side::Top, DRAWER_CAPTION_HEIGHT, {0, GAP, 0, 0}));
    results.totalScore = AddCounter(score, "totalScore", HERO.Colored(palette::GOLD),
                                    Fill({0, DRAWER_CAPTION_HEIGHT, 0, 0}));

    std::tie(results.totalDistance, results.totalDistanceMoney) =
        AddResult(lines, "totalDistance", "icons/road", "KILOMETRES");
    std::tie(results.totalNearMiss, results.totalNearMissMoney) =
        AddResult(lines, "totalNearMiss", "icons/bolt", "NEAR MISSES");
    std::tie(results.totalOverspeed, results.totalOverspeedMoney) =
        AddResult(lines, "totalOverspeed", "icons/speedometer", "HIGH SPEED");
    std::tie(results.totalOppositeDirection, results.totalOppositeDirectionMoney) =
        AddResult(lines, "totalOppositeDirection", "icons/warning", "WRONG WAY");

    // The total has no achievement beside it, so its figure may take both columns.
    results.totalMoney = AddCounter(AddCaptionedLine(lines, "icons/cash", "YOU EARNED"),
                                    "totalMoney", TITLE.Colored(palette::GREEN).Right(),
                                    Along(Side::Right, 2 * FIGURE_WIDTH, {0, 0, MARGIN, 0}));
}

void AddResults(SceneObject& canvas) {
    auto& results = AddAt<Results>(canvas, "Results");
    // The panel stays on the active parent; only this content starts switched off.
    SceneObject& content = AddMenu(results.Object(), "content");
    results.content = content;
    AddShade(content, "shade");

    const FrameView frame = AddFrame(content, "GAME OVER", RESULTS_SIZE, Tone::Red);
    // The panel gets the frame's title as a handle, so "GAME OVER" is just the text it starts
    // with.
    results.winOrLoseText = frame.title;
    AddResultLines(frame.body, results);

    SceneObject& row =
        AddRow(frame.body, "row", Along(Side::Bottom, RESULT_BUTTON_SIZE.y)).Object();
    OnClick(AddIconTextButton(row, "mainMenuButton", "icons/home_white", "MENU", Tone::Blue,
                              Sized(RESULT_BUTTON_SIZE)),
            Results::MainMenu);
    const ButtonView again = AddIconTextButton(row, "restartButton", "icons/restart_white", "AGAIN",
                                               Tone::Green, Sized(RESULT_BUTTON_SIZE));
    again.button.Object().Add<showroom::Vexar_UI_KeyEnter>();
    OnClick(again, Results::Restart);
}

} // namespace

// The parts share one canvas and later children are drawn over earlier ones, so the pause menu
// comes last to cover the HUD and the results.
void AddRunScreens() {
    SceneObject& canvas = AddShowroomScreen("RunCanvas");
    AddHud(canvas);
    AddCountDown(canvas);
    AddResults(canvas);
    AddPauseMenu(canvas);
}

} // namespace demos
