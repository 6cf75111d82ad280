/*
 * Builds the ways into and around the tuning shop: the garage and tuning buttons on the idle
 * screen, the shop itself, the tutorial that leads there and the popup with its gift.
 * AddTuningEntry works in a fixed order, because each step stores its buttons in the shared hud
 * and AddTutorial reads them back from there. The tutorial and the popup are built apart but read
 * the same config file, each taking one of its two numbers.
 */
#include "content/tuning/TuningEntry.h"

#include "content/idle/IdleHud.h"
#include "content/theme/Theme.h"
#include "content/tuning/TuningShop.h"
#include "engine/assets/Config.h"
#include "game/tuning/shop/CardCashPopup.h"
#include "game/tuning/shop/TuningIndicators.h"
#include "game/tuning/shop/TuningTutorial.h"
#include "game/tuning/shop/UiTuningButtonsGroup.h"

namespace content {

namespace {

constexpr float TUTORIAL_BOUNCE = 0.1F;
constexpr float BADGE_PULSE = 0.15F;

/// The shop's own dimming reaches this far below the screen.
constexpr float SHADE_OVERHANG = 200.0F;
constexpr float SHOP_SHADE_OPACITY = 0.6F;

/// Where the hand touches a button, in shares of it; both leave its text in view.
constexpr Vec2 TOUCH_FROM_BELOW{0.66F, 0.3F};
constexpr Vec2 TOUCH_FROM_SIDE{0.9F, 0.6F};
constexpr float SIDE_HAND_ANGLE = 80.0F;
constexpr float HAND_ROOM = 200.0F;

struct TutorialConfig {
    static constexpr const char* FILE = "tuning_tutorial";

    int currencyForTutorial = 0;
    int moneyToAdd = 0;
};
// Lists the fields for reflection. A field added to the struct has to be named here too, or code
// that walks the description will not see it.
BOOST_DESCRIBE_STRUCT(TutorialConfig, (), (currencyForTutorial, moneyToAdd))

/// Keeps a hand on whatever button the tutorial has lifted onto its object.
class LiftedButtonPointer final : public engine::Component {
public:
    engine::Handle<engine::RectTransform> fingertip;

private:
    void OnLateFrame() override {
        // Searched for again in each late frame, since the button comes and goes as the tutorial
        // moves it. Only the fingertip is switched off when there is none, so this component keeps
        // looking.
        auto* button = Object().GetInChildren<engine::Button>();
        fingertip->Object().SetActive(button != nullptr);

        if (button == nullptr) {
            return;
        }

        // At the foot of the screen there is no room below the button.
        const engine::Rect2 target = button->Rect().WorldRect();
        // Compares the lower edges of the button and of this object. A button 150 above the foot
        // counts as low, as 150 < 200, and is touched at (0.9, 0.6) by a hand turned 80 degrees;
        // at 200 or more the hand comes from below, unturned.
        const bool isLow = target.min.y - RectOf(Object()).WorldRect().min.y < HAND_ROOM;
        const Vec2 point = target.PointAt(isLow ? TOUCH_FROM_SIDE : TOUCH_FROM_BELOW);

        // The point is in world space; taking away this object's position leaves the offset that
        // the fingertip needs.
        fingertip->SetAnchoredPosition(point - RectOf(Object()).WorldPosition());
        fingertip->Object().SetLocalRotation(engine::Euler(0, 0, isLow ? SIDE_HAND_ANGLE : 0));
    }
};

engine::Button& AddGarageButton(SceneObject& place) {
    const ButtonView garage =
        AddMenuButton(place, "goGarageButton", "icons/garage_white", "GARAGE", Tone::Blue, Fill());

    SceneObject& dot = AddBadge(garage.body, "notificationGO", "!").root;
    dot.Add<Pulse>(BADGE_PULSE);
    garage.button.Object().Add<game::UiGarageButtonNotification>().notificationGO = dot;
    return garage.button;
}

engine::Button& AddTuningButton(SceneObject& holder) {
    const ButtonView tuning = AddIconTextButton(holder, "goTuningButton", "icons/wrench_white",
                                                "TUNING", Tone::Blue, Fill(), LABEL);
    // Gives up 32 at the foot of the button for the counter below, whose band of 40 starts 22
    // above the edge.
    RectOf(*tuning.label->Object().Parent()).Stretch({0, 4, 0, 32});

    auto& badge = AddAt<game::UiTuningBadge>(tuning.body, "UiTuningBadge");
    badge.counter =
        AddLabel(badge.Object(), "counter", "", CAPTION, Along(Side::Bottom, 40, {0, 0, 0, 22}));

    SceneObject& sign = AddBadge(badge.Object(), "icon", "!").root;
    sign.Add<Pulse>(BADGE_PULSE);
    badge.icon = sign.Require<engine::Image>();
    return tuning.button;
}

/// Stops every touch but dims only the shop, so that the first part is seen going on.
SceneObject& AddShopShade(SceneObject& stage) {
    SceneObject& shade = AddGroup(stage, "bg2");
    shade.SetActive(false);
    // Fully transparent, but still there to catch touches over the whole screen.
    AddShade(shade, "shield").color.a = 0;

    const engine::Color tint = palette::SHADE.WithAlpha(SHOP_SHADE_OPACITY);
    // 620 + 200 = 820 high and moved down by 200, so it covers the shop exactly while the lower
    // edge of the sprite stays out of sight. Without the move it would reach 200 above the shop
    // and dim the car.
    const Spot overShop =
        Along(Side::Bottom, TUNING_SHOP_HEIGHT + SHADE_OVERHANG, {0, 0, 0, -SHADE_OVERHANG});
    AddImage(shade, "shade", "skin/rounded", overShop, tint);
    return shade;
}

void AddHand(SceneObject& stage) {
    // Has no size, so that moving and turning it acts on the one point that touches, and the hand
    // swings about that point. Its own canvas gives it a sorting order apart from the shades on
    // the stage.
    SceneObject& fingertip =
        MakeCanvas(AddGroup(stage, "fingertip", Sized({})), order::TUTORIAL_TARGET);
    // The hand stays on for good; LiftedButtonPointer shows and hides its parent instead.
    AddPointingHand(fingertip, "hand").SetActive(true);
    stage.Add<LiftedButtonPointer>().fingertip = RectOf(fingertip);
}

// Both hud buttons must be set by now, as they are copied into the tutorial here.
void AddTutorial(const IdleHud& hud, SceneObject& buttonHolder, game::UiTuningButtonsGroup& rows) {
    SceneObject& stage = MakeCanvas(AddGroup(hud.screen, "TuningTutorial"), order::TUTORIAL_SHADE);
    AddHand(stage);

    auto& tutorial = stage.Add<game::TuningTutorial>();
    tutorial.currencyForTutorial =
        engine::LoadConfig<TutorialConfig>(TutorialConfig::FILE).currencyForTutorial;
    tutorial.bg1 = AddTutorialShade(stage, "bg1");
    tutorial.bg2 = AddShopShade(stage);
    tutorial.uiTuningButtonsGroup = rows;

    tutorial.tuningButton = hud.gameplay.goTuningButton;
    tutorial.tuningButtonShowPanel = buttonHolder;
    tutorial.bounce = buttonHolder.Add<Pulse>(TUTORIAL_BOUNCE);
    // The bounce belongs to the tutorial, so the button keeps still until it is enabled.
    tutorial.bounce->SetEnabled(false);

    tutorial.disableUI = {buttonHolder};
    tutorial.notInteractableButtons = {hud.hud.goGarageButton};
}

} // namespace

void AddTuningEntry(const IdleHud& hud) {
    hud.hud.goGarageButton = AddGarageButton(hud.garagePlace);

    // Has a size of its own instead of stretching to its parent, so it keeps that size when it is
    // lifted onto another object.
    SceneObject& buttonHolder = AddGroup(hud.tuningPlace, "tuningButtonShowPanel",
                                         Sized(RectOf(hud.tuningPlace).SizeDelta()));
    hud.gameplay.goTuningButton = AddTuningButton(buttonHolder);

    const TuningShopView shop = AddTuningShop(hud.screen);
    hud.gameplay.tuning = shop.root;
    hud.gameplay.goHudButton = shop.backButton;

    AddTutorial(hud, buttonHolder, shop.rows);
}

void BuildCardCashPopup(SceneObject& root) {
    auto& popup = MakePopup<game::CardCashPopup>(root);
    const FrameView frame = AddFrame(root, "FREE CASH", {820, 920}, Tone::Gold);

    // The shine is 600 wide in a group of 400 and so reaches beyond it, while the coins are inset
    // by 40 on each side and keep 320.
    SceneObject& prize = AddGroup(frame.body, "prize", At(anchor::TOP, {0, -GAP}, {400, 400}));
    AddShine(prize, palette::GOLD, Sized({600, 600}));
    AddIcon(prize, "coins", "icons/coins", Fill(Insets::All(40))).Object().Add<Pulse>();

    auto& gift = root.Add<game::GetFreeGardCashButton>();
    gift.popup = popup;
    gift.moneyToAdd = engine::LoadConfig<TutorialConfig>(TutorialConfig::FILE).moneyToAdd;
    // Raised by the height of the button plus a margin, which puts the amount just above COLLECT.
    gift.countText = AddLabel(frame.body, "countText", "", HERO.Colored(palette::GOLD),
                              Along(Side::Bottom, 150, {0, 0, 0, BUTTON_SIZE.y + MARGIN}));
    gift.button = AddTextButton(frame.body, "GetFreeGardCashButton", "COLLECT", Tone::Green,
                                At(anchor::BOTTOM, {}, BUTTON_SIZE))
                      .button;
}

} // namespace content
