/*
 * Lays out the race HUD and wires its widgets to the game's views, which write the values later.
 * Three small components add behaviour of their own: Passing shows an object for a while and fades
 * it, HurryWarning follows the race timer, and GateMarks draws the gates on the progress bar. They
 * look up what they need on their own object, so the order in which the builders add components
 * matters. AddRaceHud returns the whole HUD as a window, so that the canvas can treat it like its
 * other windows.
 */
#include "content/race/RaceHud.h"

#include "content/theme/SpeedDial.h"
#include "content/theme/Theme.h"
#include "engine/ui/UiTweens.h"
#include "game/race/RaceSceneService.h"
#include "game/race/TrackBuilder.h"
#include "game/race/hud/RaceTimerView.h"
#include "game/race/hud/UINitroPanel.h"
#include "game/race/hud/UiHealthBar.h"
#include "game/race/hud/UiRaceHUD.h"
#include "game/race/hud/UiSpeedView.h"

namespace content {

using engine::Handle;

namespace {

constexpr Vec2 CLOCK_SIZE{420, 116};
constexpr Vec2 PROGRESS_SIZE{640, 48};
constexpr Vec2 GATE_MARK_SIZE{8, 30};
constexpr Vec2 HEALTH_SIZE{370, BAR_HEIGHT};
constexpr Vec2 NITRO_SIZE{220, 228};
// The rim left free inside a bar. The gate marks and the green health fill both use it, so they
// stay within the frame.
constexpr Insets BAR_ROOM = Insets::All(5);

constexpr float HURRY_SECONDS = 5.0F;
constexpr float BONUS_SECONDS = 1.1F;
constexpr float HINT_SECONDS = 4.0F;
constexpr float FADE_SECONDS = 0.3F;

/// Stays for a while each time it is switched on, then fades away.
class Passing final : public engine::Component {
public:
    // Needs a CanvasGroup on the same object. The seconds count the time at full strength, and the
    // fade comes on top: the bonus, with 1.1 seconds, is gone after 1.4.
    explicit Passing(float seconds) : _seconds(seconds) {}

private:
    void OnEnable() override {
        auto& group = Object().Require<engine::CanvasGroup>();
        // The last fade left this at zero, so without the reset a second showing would be
        // invisible.
        group.alpha = 1.0F;

        // If the object is switched on again during a fade, the old tween would still run to its
        // end and switch it off too early.
        _fade.Kill();
        // Unscaled time keeps the fade at its normal pace while the game runs slowly or stands
        // still.
        _fade = engine::TweenFade(group, 0.0F, FADE_SECONDS).SetDelay(_seconds).Unscaled();
        // Switching the object off, and not just leaving it transparent, lets the next switch-on
        // run OnEnable again.
        _fade.OnComplete([this] { Object().SetActive(false); });
    }

    float _seconds;
    engine::Tween _fade;
};

/// Turns the clock's digits red, and makes them throb, when time is short.
class HurryWarning final : public engine::Component {
public:
    void Construct(game::RaceSceneService& race) {
        race.Timer().Ticked.Subscribe(this, [this](float secondsLeft) {
            // Decided afresh at each tick and in both directions, so extra seconds turn the digits
            // white and still again. At exactly 5.0 seconds the warning is still off, at 4.9 it is
            // on.
            const bool isShort = secondsLeft < HURRY_SECONDS;
            Object().Require<engine::Text>().color = isShort ? palette::RED : palette::WHITE;
            Object().Require<Pulse>().SetEnabled(isShort);
        });
    }
};

/// Marks each gate but the finish on the progress bar.
class GateMarks final : public engine::Component {
public:
    void Construct(game::TrackBuilder& track) { _track = track; }

private:
    // Waits for the first frame because the marks are made once, from the gates that exist at that
    // moment. Gates spawned later would get no mark.
    void OnFirstFrame() override {
        // Measured in a straight line, as are the gates' distances, so the marks suit a straight
        // track. The two points must lie apart, since this length is a divisor.
        const float length = glm::distance(_track->StartPoint(), _track->LastPoint());

        for (const Handle<game::RaceGate>& gate : _track->spawnedGates) {
            if (!gate->isFinish) {
                const float distance =
                    glm::distance(_track->StartPoint(), gate->Object().Position());
                // The share of the track serves as the anchor: a gate 300 metres into a track of
                // 1200 sits at 0.25 of the bar's width, whatever that width is.
                const Vec2 place{distance / length, 0.5F};
                AddImage(Object(), "mark", "skin/rounded", At(place, {}, GATE_MARK_SIZE));
            }
        }
    }

    Handle<game::TrackBuilder> _track;
};

SceneObject& MakePassing(SceneObject& object, float seconds) {
    // The group comes first, since Passing asks for it as soon as it is enabled.
    object.Add<engine::CanvasGroup>();
    object.Add<Passing>(seconds);
    object.Add<PopIn>();
    return object;
}

void AddClock(SceneObject& hud) {
    const PillView clock = AddPill(hud, "RaceTimerView", "timerValue", "icons/clock",
                                   At(anchor::TOP, {0, -MARGIN - 6}, CLOCK_SIZE));
    ApplyLook(clock.value, TITLE.WithSize(82).Plain(palette::WHITE));
    // Digits of equal width keep the clock from jittering as the time changes.
    clock.value.style.tabularDigits = true;
    // Added disabled, and ahead of HurryWarning, which requires a Pulse on this object and
    // switches it at each tick.
    clock.value.Object().Add<Pulse>(0.12F).SetEnabled(false);
    clock.value.Object().Add<HurryWarning>();

    SceneObject& bonus = AddGroup(hud, "bonus", At(anchor::TOP, {0, -290}, {520, 190}));
    // The bonus starts switched off and appears when it is switched on. The controls hint skips
    // this step, so it shows from the start.
    MakePassing(bonus, BONUS_SECONDS).SetActive(false);

    auto& view = clock.root.Add<game::RaceTimerView>();
    view.timerValue = clock.value;
    view.timerValueChangedVisualsAnimator = bonus;
    view.timerValueChangedVisualsText = AddLabel(bonus, "timerValueChangedVisualsText", "",
                                                 HERO.WithSize(160).Colored(palette::GREEN));
}

engine::Slider& AddProgress(SceneObject& hud) {
    engine::Slider& bar =
        AddMeter(hud, "raceProgressBar", Tone::Gold, At(anchor::TOP, {0, -190}, PROGRESS_SIZE));
    SceneObject& travel = AddGroup(bar.Object(), "travel", Fill(BAR_ROOM));

    AddGroup(travel, "gates").Add<GateMarks>();
    AddIcon(bar.Object(), "flag", "icons/flag", At(anchor::RIGHT, {66, 12}, {96, 96}));
    // As the slider's handle, the car icon is moved along the bar by the slider itself.
    bar.handle =
        AddIcon(AddGroup(bar.Object(), "lane"), "car", "icons/car", Sized({76, 76})).Rect();
    return bar;
}

void AddSpeedometer(SceneObject& hud) {
    const SpeedDialView dial =
        AddSpeedDial(hud, "UiSpeedView", At(anchor::BOTTOM_LEFT, Vec2(MARGIN), GAUGE_SIZE));

    auto& view = dial.slider.Object().Add<game::UiSpeedView>();
    view.speedSlider = dial.slider;
    view.speed = dial.speed;
    view.gearBox = dial.gear;
}

void AddHealth(SceneObject& hud) {
    const BarView bar =
        AddBar(hud, "UiHealthBar", Tone::Red, At(anchor::BOTTOM, {56, 76}, HEALTH_SIZE));

    auto& health = bar.root.Add<game::UiHealthBar>();
    // The red fill lies behind and the green one is added over it in the same room, so red shows
    // wherever the green is shorter.
    health.backBar = bar.fill;
    health.frontBar =
        AddImage(bar.root, "frontBar", SkinSprite("fill", Tone::Green), Fill(BAR_ROOM));

    AddIcon(bar.root, "icon", "icons/shield", At(anchor::LEFT, {-46, 0}, {92, 92}));
    AddLabel(bar.root, "caption", "HEALTH", CAPTION, At(anchor::TOP, {0, 44}, {240, 40}));
}

void AddNitro(SceneObject& hud) {
    auto& panel = AddAt<game::UINitroPanel>(
        hud, "UINitroPanel", At(anchor::BOTTOM_RIGHT, {-MARGIN, MARGIN + GAP}, NITRO_SIZE));

    const ButtonView nitro = AddMenuButton(panel.Object(), "activateButton", "icons/nitro", "NITRO",
                                           Tone::Purple, Fill());
    // The bottom inset of 44 lifts the icon clear of the charge bar, which is 30 high and sits 12
    // above the edge, so it reaches up to 42.
    nitro.icon->Rect().Stretch({12, 10, 12, 44});
    panel.activateButton = nitro.button;
    panel.progressBar =
        AddBar(nitro.face, "charge", Tone::Blue, Along(Side::Bottom, 30, {14, 0, 14, 12})).fill;

    const BadgeView count = AddBadge(nitro.body, "count", "", Tone::Navy);
    // The badge arrives with its own placement, which is replaced here to fit this button.
    RectOf(count.root).Place(anchor::TOP_RIGHT, {GAP / 2, GAP}, {84, 60});
    count.counter.Object().SetName("ownedText");
    panel.ownedText = count.counter;
}

void AddControlsHint(SceneObject& hud) {
    SceneObject& hint = AddStrip(hud, "hint", At(anchor::TOP, {0, -330}, {780, 170}));
    MakePassing(hint, HINT_SECONDS);

    AddIcon(hint, "hand", "icons/hand", At(anchor::LEFT, {MARGIN, 0}, {124, 124}));
    // The two lines have mirrored insets, which gives one the upper and the other the lower half
    // of the strip. The left inset of 176 makes room for the hand.
    AddLabel(hint, "hold", "HOLD FOR THE LEFT LANE", LABEL.Colored(palette::GOLD).Left(),
             Fill({176, GAP, GAP, 82}));
    AddLabel(hint, "release", "LET GO FOR THE RIGHT", LABEL.Left(), Fill({176, 82, GAP, GAP}));
}

} // namespace

core::UiWindow& AddRaceHud(SceneObject& canvas) {
    auto& hud = AddAt<game::UiRaceHUD>(canvas, "UiRaceHUD");
    SceneObject& root = hud.Object();

    hud.pauseButton = AddIconButton(root, "pauseButton", "icons/pause_white", Tone::Navy,
                                    At(anchor::TOP_LEFT, {MARGIN, -MARGIN}, ICON_BUTTON_SIZE))
                          .button;
    hud.raceProgressBar = AddProgress(root);

    AddClock(root);
    AddSpeedometer(root);
    AddHealth(root);
    AddNitro(root);
    AddControlsHint(root);
    return hud;
}

} // namespace content
