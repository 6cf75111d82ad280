/*
 * Fills a clipped column at the right edge of the HUD with three boosters paid for by a video and,
 * below them, the super car. AddBooster makes the part they share: the placed component with its
 * type and its running timer. The caller then adds the buttons, because the super car has a free
 * button as well as a video one. A video's reward event leads straight to the booster's
 * GrantRewardBoost. A UiBoostersSwitcher on the column holds the main group and the super car.
 */
#include "content/idle/BoosterButtons.h"

#include "content/theme/Theme.h"
#include "content/theme/VideoButtons.h"
#include "engine/ui/ClipMask.h"
#include "game/idle/hud/UiBooster.h"

namespace content {

using core::PlacementType;
using game::BoosterType;
using game::UiBooster;
using game::UiBoosterTimer;

namespace {

/// Wide enough for the video tags. What slides out of it is cut off, even in a wide window.
constexpr float COLUMN_WIDTH = 240.0F;
// The 36 at the bottom clears the time label, which is 44 high, starts 10 below the tile and so
// ends 34 above its lower edge.
constexpr Insets TIMER_ICON_ROOM{18, 14, 18, 36};
constexpr Vec2 COOLDOWN_SIZE{128, 44};

struct BoosterLook {
    BoosterType type;
    const char* name;
    const char* caption;
    const char* icon;
    PlacementType placement;
};

// The order here is the order on the screen, from the top down.
constexpr BoosterLook MAIN_BOOSTERS[] = {
    {BoosterType::Speed, "SpeedBooster", "SPEED", "icons/rocket_white",
     PlacementType::booster_power},
    {BoosterType::Income, "IncomeBooster", "INCOME", "icons/cash_white",
     PlacementType::booster_income},
    {BoosterType::Stamina, "StaminaBooster", "STAMINA", "icons/stamina_white",
     PlacementType::booster_stamina},
};
constexpr BoosterLook SUPER_CAR{BoosterType::SuperCar, "SuperCarBooster", "SUPER", "icons/crown",
                                PlacementType::booster_car};

/// The green tile that stands in for the button while the booster runs.
UiBoosterTimer& AddRunningTimer(SceneObject& place, const BoosterLook& look) {
    SceneObject& tile = AddImage(place, "BoosterTimer", SkinSprite("button", Tone::Green)).Object();
    AddIcon(tile, "icon", look.icon, Fill(TIMER_ICON_ROOM)).Object().Add<Pulse>();

    auto& timer = tile.Add<UiBoosterTimer>();
    timer.title = AddLabel(tile, "title", "ON", CAPTION.Colored(palette::GOLD),
                           At(anchor::TOP_LEFT, {-18, 14}, {70, 40}));
    // The negative margins let the label reach 14 past the tile on both sides, room for a longer
    // time.
    timer.label = AddLabel(tile, "label", "", CAPTION.WithSize(34),
                           Along(Side::Bottom, 44, {-14, 0, -14, -10}));
    // Digits of equal width keep the text from shifting as the time counts down.
    timer.label->style.tabularDigits = true;
    return timer;
}

template <class Booster>
Booster& AddBooster(SceneObject& parent, const BoosterLook& look, float top) {
    // `top` is counted downwards while offsets count upwards, hence the minus sign.
    auto& booster =
        AddAt<Booster>(parent, look.name, At(anchor::TOP_RIGHT, {-MARGIN, -top}, MENU_BUTTON_SIZE));
    booster.boosterType = look.type;
    // The timer is added before any button, so the buttons that the callers add come later among
    // the booster's children.
    booster.boosterTimer = AddRunningTimer(booster.Object(), look);
    return booster;
}

engine::Button& AddVideoOffer(SceneObject& parent, std::string name, const BoosterLook& look,
                              UiBooster& booster) {
    const ButtonView view =
        AddMenuButton(parent, std::move(name), look.icon, look.caption, Tone::Purple, Fill());
    // The boost hangs on the reward event, not on the press, so a video that brings no reward
    // grants nothing.
    AddVideoTag(view, look.placement)
        .receiveRewardEvent.Subscribe(&booster, &UiBooster::GrantRewardBoost);
    return view.button;
}

/// The wait for the free super car, below its button.
UiBoosterTimer& AddCooldown(SceneObject& button, engine::Text& caption) {
    // The strip hangs by its lower edge, 44 + 10 = 54 below the button's, which leaves a gap of 10
    // between the two.
    const Spot below = At(anchor::BOTTOM, {0, -COOLDOWN_SIZE.y - 10}, COOLDOWN_SIZE);
    SceneObject& strip = AddStrip(button, "CooldownTimer", below);

    auto& timer = strip.Add<UiBoosterTimer>();
    // The timer takes the free button's own caption as its title, so its text can change along
    // with the wait.
    timer.title = caption;
    timer.label = AddLabel(strip, "label", "", CAPTION.Plain(palette::GOLD));
    timer.label->style.tabularDigits = true;
    return timer;
}

UiBooster& AddSuperCar(SceneObject& column, float top) {
    auto& booster = AddBooster<game::UiSuperCarBooster>(column, SUPER_CAR, top);

    const ButtonView free = AddMenuButton(booster.Object(), "useButton", "icons/crown_white",
                                          SUPER_CAR.caption, Tone::Gold, Fill());
    SceneObject& button = free.button.Object();
    booster.useButton = free.button;

    booster.boostButton = AddShine(button, palette::GOLD, Fill(Insets::All(-56)));
    // The shine reaches 56 past the button on every side. As the first child it stays behind the
    // button's other children.
    booster.boostButton->SetSiblingIndex(0);
    // A child of the free button that fills it, so it covers that button while shown and
    // disappears with it.
    booster.adsButton = AddVideoOffer(button, "adsButton", SUPER_CAR, booster).Object();
    booster.cooldownTimer = AddCooldown(button, *free.label);
    return booster;
}

} // namespace

void AddBoosterButtons(SceneObject& hud, float top, float pitch) {
    SceneObject& column = AddGroup(hud, "boosters", Along(Side::Right, COLUMN_WIDTH));
    column.Add<engine::ClipMask>();

    auto& switcher = column.Add<game::UiBoostersSwitcher>();
    switcher.mainBoosters = AddGroup(column, "mainBoosters");

    for (const BoosterLook& look : MAIN_BOOSTERS) {
        auto& booster = AddBooster<UiBooster>(*switcher.mainBoosters, look, top);
        booster.useButton = AddVideoOffer(booster.Object(), "useButton", look, booster);
        // Moves on after each booster, so that `top` ends up at the super car's place. With the
        // idle screen's 276 and 166, the boosters start at 276, 442 and 608, and the super car at
        // 774.
        top += pitch;
    }
    switcher.carBooster = AddSuperCar(column, top);
}

} // namespace content
