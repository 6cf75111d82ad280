/*
 * Lays out the idle screen on one canvas and connects its widgets to the game's HUD components.
 * AddIdleHud puts nearly everything into a root group, which UiGameplay holds from outside, on the
 * canvas itself. The helpers each add one part and store its references in the component that
 * drives it. Positions are counted from the top for the money, the miles and the menu, and from
 * the bottom for the cards, the dials and the buttons above them. The returned references point to
 * objects in the scene, so they are valid for as long as those are.
 */
#include "content/idle/IdleHud.h"

#include "content/idle/BoosterButtons.h"
#include "content/idle/UpgradeCards.h"
#include "content/theme/SpeedDial.h"
#include "content/theme/Theme.h"
#include "game/chests/UiMiles.h"
#include "game/config/ChestIconsConfig.h"
#include "game/idle/CarUpgradeConfig.h"
#include "game/idle/hud/UIMoneyView.h"
#include "game/idle/hud/UiSpeedPanel.h"

namespace content {

namespace {

// Down from the top of the screen.
constexpr float MONEY_TOP = 38.0F;
constexpr float MILES_TOP = 176.0F;
constexpr float MENU_TOP = 276.0F;
// The left menu and the boosters on the right both use MENU_TOP and this pitch, so their rows line
// up: row 0 at 276, row 1 at 442.
constexpr float MENU_PITCH = 166.0F;

// Up from its bottom.
constexpr float DIALS_BOTTOM = MARGIN + UPGRADE_CARD_HEIGHT + GAP;

constexpr Vec2 MILES_BAR_SIZE{620, BAR_HEIGHT};
// The track starts here and gets the remaining 420 of the bar's 620. The label begins at 20 and is
// 28 narrower than this, so it ends at 192, just short of the track.
constexpr float MILES_TEXT_WIDTH = 200.0F;
constexpr Vec2 CHEST_SIZE{92, 92};
constexpr Vec2 FATIGUE_BAR_SIZE{370, 52};
constexpr Vec2 RATING_SIZE{200, 110};
constexpr Vec2 RACE_SIZE{300, 170};
constexpr Vec2 TUNING_SIZE{300, 134};
// Stacks the place for tuning on the one for the race, with a gap between, so a taller race button
// pushes it up.
constexpr float TUNING_BOTTOM = DIALS_BOTTOM + RACE_SIZE.y + GAP;
constexpr float FOOTER_OPACITY = 0.75F;

/// A chest that travels to the bar's right end, with the fill behind it.
void BuildMileSlider(SceneObject& root) {
    RectOf(root);
    engine::Image& fill = AddImage(root, "fill", SkinSprite("fill", Tone::Blue));
    // The travel range starts half a chest in from the left, so that the centred chest doesn't
    // stick out at the start of its way.
    SceneObject& handle = AddGroup(AddGroup(root, "travel", Fill({CHEST_SIZE.x / 2, 0, 0, 0})),
                                   "handle", Sized(CHEST_SIZE));

    auto& slider = root.Add<engine::Slider>();
    // The value runs from right to left, so it stands for the distance that remains. At 0.75 the
    // chest has covered a quarter of the way, and the fill shows 1 - 0.75 = 0.25.
    slider.direction = engine::SliderDirection::RightToLeft;
    slider.handle = RectOf(handle);
    // The slider is for display, so it must not react to the player's finger.
    slider.SetEnabled(false);
    // The lambda captures references to components in the scene, not to locals, so they remain
    // valid after this function returns.
    slider.onValueChanged.Subscribe(
        &fill, [&fill, &slider] { fill.fillAmount = 1 - slider.NormalizedValue(); });

    auto& marker = root.Add<game::UiMileSlider>();
    marker.slider = slider;
    marker.icon = AddIcon(handle, "icon", {}, At(anchor::CENTER, {0, 6}, CHEST_SIZE));
    marker.chestsInfoConfig =
        &engine::LoadConfig<game::ChestIconsConfig>(game::ChestIconsConfig::FILE);
}

void AddMilesBar(SceneObject& hud) {
    SceneObject& bar =
        AddImage(hud, "UiMiles", "skin/pill", At(anchor::TOP, {0, -MILES_TOP}, MILES_BAR_SIZE))
            .Object();

    auto& miles = bar.Add<game::UiMiles>();
    miles.milesText = AddLabel(bar, "milesText", "", LABEL.WithSize(34).Plain(palette::WHITE),
                               Along(Side::Left, MILES_TEXT_WIDTH - 28, {20, 0, 0, 2}));
    miles.milesText->style.tabularDigits = true;

    SceneObject& track =
        AddImage(bar, "track", "skin/track", Fill({MILES_TEXT_WIDTH, 0, 0, 0})).Object();
    // Added before the sliders' group, so an arriving chest is drawn in front of the pin. The pin
    // reaches 34 past the track's end.
    AddIcon(track, "goal", "icons/pin", At(anchor::RIGHT, {34, 10}, {76, 76}));

    miles.slidersParent = AddGroup(track, "sliders", Fill(Insets::All(5)));
    // No slider is made here. The component gets the builder and the parent, and the inset of 5
    // keeps what is put there inside the track's rim.
    miles.sliderTemplate = {"MileSlider", BuildMileSlider};
}

void AddSpeedGauge(SceneObject& dials, game::UiSpeedPanel& panel) {
    const SpeedDialView dial =
        AddSpeedDial(dials, "gauge", At(anchor::BOTTOM_LEFT, {}, GAUGE_SIZE));
    panel.speedSlider = dial.slider;
    panel.speed = dial.speed;
    panel.gearBox = dial.gear;
}

void AddFatigueBar(SceneObject& dials, game::UiSpeedPanel& panel) {
    panel.staminaSlider =
        AddMeter(dials, "staminaSlider", Tone::Red, At(anchor::BOTTOM, {6, 22}, FATIGUE_BAR_SIZE));

    // The caption, the flame and the badge are children of the bar and reach beyond it, so they
    // move and hide with it.
    SceneObject& bar = panel.staminaSlider->Object();
    AddLabel(bar, "caption", "FATIGUE", CAPTION, At(anchor::TOP, {0, 42}, {240, 40}));
    AddIcon(bar, "flame", "icons/flame", At(anchor::LEFT, {-34, 6}, {84, 84}));

    panel.infiniteBadge =
        AddIcon(bar, "infiniteBadge", "icons/infinity_white", At(anchor::CENTER, {}, {92, 92}));
    // The gold is handed to the panel as a value; the badge's image isn't tinted here.
    panel.infiniteBadgeColor = palette::GOLD;
}

void AddDials(SceneObject& hud) {
    // The bottom margin lifts the dials over the upgrade cards.
    const Insets aboveCards{MARGIN, 0, MARGIN, DIALS_BOTTOM};
    auto& panel = AddAt<game::UiSpeedPanel>(hud, "UiSpeedPanel",
                                            Along(Side::Bottom, GAUGE_SIZE.y, aboveCards));
    AddSpeedGauge(panel.Object(), panel);
    AddFatigueBar(panel.Object(), panel);
}

/// Darkens the road behind the cards, whatever the location.
void AddFooterShade(SceneObject& hud) {
    // Reaches up to the top of the dials. It is anchored to the window, so it also covers what a
    // wide window shows beside the HUD.
    AddImage(hud, "footer", "skin/fade", Fill(), palette::INK.WithAlpha(FOOTER_OPACITY))
        .Rect()
        .AnchorToWindow()
        .Dock(Side::Bottom, DIALS_BOTTOM + GAUGE_SIZE.y);
}

engine::Button& AddSettingsButton(SceneObject& hud) {
    return AddIconButton(hud, "settingsButton", "icons/gear_white", Tone::Navy,
                         At(anchor::TOP_LEFT, {MARGIN, -MARGIN}, ICON_BUTTON_SIZE))
        .button;
}

SceneObject& AddMenuPlace(SceneObject& hud, std::string name, float row) {
    // Offsets count upwards, so a row further down has a more negative one.
    const Vec2 offset{MARGIN, -MENU_TOP - row * MENU_PITCH};
    return AddGroup(hud, std::move(name), At(anchor::TOP_LEFT, offset, MENU_BUTTON_SIZE));
}

} // namespace

void AddMoneyCounter(SceneObject& screen) {
    const PillView pill = AddPill(screen, "UIMoneyView", "valueText", "icons/coin",
                                  At(anchor::TOP, {0, -MONEY_TOP}, MONEY_PILL_SIZE));
    pill.root.Add<game::UIMoneyView>().valueText = pill.value;
}

IdleHud AddIdleHud() {
    SceneObject& screen = AddScreen("IdleCanvas");
    SceneObject& root = AddGroup(screen, "UiIdleHud");

    // Sits on the canvas and not on the group that it holds, so it stays active when that group is
    // switched off.
    auto& gameplay = screen.Add<game::UiGameplay>();
    gameplay.hud = root;

    auto& hud = root.Add<game::UiIdleHud>();
    hud.upgradesGroup = &engine::LoadConfig<game::CarUpgradesGroup>(game::CarUpgradesGroup::FILE);

    // Comes first, so that the rest of the HUD is drawn over the shade.
    AddFooterShade(root);
    hud.settingsButton = AddSettingsButton(root);
    AddMilesBar(root);
    AddBoosterButtons(root, MENU_TOP, MENU_PITCH);
    AddDials(root);
    AddUpgradeCards(root, Along(Side::Bottom, UPGRADE_CARD_HEIGHT, Insets::All(MARGIN)));
    // Goes on the canvas, not into the root group, so hiding the HUD leaves the money in sight.
    AddMoneyCounter(screen);

    // Braced initializers run in the order written, so the places are added to the root from
    // garagePlace to racePlace, after the widgets above.
    return {
        .screen = screen,
        .hud = hud,
        .gameplay = gameplay,
        .garagePlace = AddMenuPlace(root, "garagePlace", 0),
        .projectsPlace = AddMenuPlace(root, "projectsPlace", 1),
        .tuningPlace = AddGroup(root, "tuningPlace",
                                At(anchor::BOTTOM_RIGHT, {-MARGIN, TUNING_BOTTOM}, TUNING_SIZE)),
        .ratingPlace =
            AddGroup(root, "ratingPlace", At(anchor::TOP_RIGHT, {-MARGIN, -MARGIN}, RATING_SIZE)),
        .racePlace = AddGroup(root, "racePlace",
                              At(anchor::BOTTOM_RIGHT, {-MARGIN, DIALS_BOTTOM}, RACE_SIZE)),
    };
}

} // namespace content
