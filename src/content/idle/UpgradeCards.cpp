/*
 * Builds the row of upgrade cards at the bottom of the idle screen and chooses the icon for an
 * upgrade type. Each card's root carries a UiUpgradesPanel, and the helpers fill the panel's
 * fields as they add the figures and the ways to pay. From then on the panel drives the card: it
 * holds the texts and the buttons, receives the video's reward and raises OnUpgraded, which makes
 * the figures jump. The panel's type must be set before the figures are added, because their icon
 * depends on it.
 */
#include "content/idle/UpgradeCards.h"

#include "content/theme/Theme.h"
#include "content/theme/VideoButtons.h"
#include "game/idle/hud/UiUpgradesPanel.h"

namespace content {

using core::PlacementType;
using game::UiUpgradesPanel;
using game::UpgradeType;

namespace {

constexpr float CARD_GAP = 12.0F;
constexpr float ICON_WIDTH = 100.0F;
constexpr float BUY_HEIGHT = 96.0F;
constexpr float VIDEO_BUTTON_WIDTH = 96.0F;
constexpr float PLATE_WIDTH = 200.0F;
constexpr float CHEER_SECONDS = 0.35F;
constexpr float CHEER_GROWTH = 0.3F;
constexpr TextLook PRICE = LABEL;

/// Makes the icon and the figures jump when a level is gained.
void CheerOnUpgrade(UiUpgradesPanel& panel, SceneObject& figures) {
    panel.OnUpgraded.Subscribe(&figures, [&figures] {
        // A second upgrade can come within the 0.35 seconds of the first jump. Stopping that jump
        // midway would leave the figures enlarged, and the next would start from there, so the
        // scale goes back to 1 in between.
        engine::KillTweens(&figures);
        figures.SetLocalScale(engine::Vec3(1));
        engine::PunchScale(figures, engine::Vec3(CHEER_GROWTH), CHEER_SECONDS, 2);
    });
}

void AddFigures(SceneObject& body, UiUpgradesPanel& panel) {
    // Leaves the lowest 100 free: 96 for the buttons and 4 of air.
    SceneObject& figures = AddGroup(body, "figures", Fill({0, 0, 0, BUY_HEIGHT + 4}));
    AddIcon(figures, "icon", UpgradeIcon(panel.upgradeType), Along(Side::Left, ICON_WIDTH));

    // The texts start at 108, past the icon's 100 and a gap of 8.
    const Insets besideIcon{ICON_WIDTH + 8, 4, 0, 0};
    panel.level = AddLabel(figures, "level", "", CAPTION.WithSize(28).Plain(palette::SLATE),
                           Along(Side::Top, 36, besideIcon));
    panel.upgradeText =
        AddLabel(figures, "upgradeText", "", HEADING.WithSize(46).Plain(palette::INK),
                 Along(Side::Bottom, 62, besideIcon));

    CheerOnUpgrade(panel, figures);
}

/// A price that is out of reach: it looks like a locked button.
SceneObject& AddPricePlate(SceneObject& parent, std::string name, UiUpgradesPanel& panel,
                           const Spot& spot) {
    SceneObject& plate =
        AddImage(parent, std::move(name), SkinSprite("button", Tone::Grey), spot).Object();

    AddIcon(plate, "icon", "icons/coin", Along(Side::Left, 50, {14, 6, 0, 20}));
    // Every price label joins the same list. A card has three, on the grey plate, on the buy
    // button and beside the video button, and they have to show the same sum.
    panel.priceTexts.emplace_back(AddLabel(plate, "price", "", PRICE, Fill({66, 6, 14, 20})));
    return plate;
}

void AddWaysToPay(SceneObject& body, UiUpgradesPanel& panel, PlacementType placement) {
    SceneObject& place = AddGroup(body, "buy", Along(Side::Bottom, BUY_HEIGHT));
    // The plate and the buy button both fill this place, so one covers the other if both are
    // active. The panel holds both and can show the one that applies.
    panel.noMoney = AddPricePlate(place, "noMoney", panel, Fill());

    const ButtonView buy =
        AddIconTextButton(place, "currencyBuy", "icons/coin", "", Tone::Green, Fill(), PRICE);
    panel.currencyBuy = buy.button;
    panel.priceTexts.emplace_back(buy.label);

    // The price stays in sight beside the video button, and comes and goes with it.
    const VideoButtonView video = AddVideoButton(place, "rvBuy", "", placement, Tone::Purple,
                                                 Along(Side::Right, VIDEO_BUTTON_WIDTH), PRICE);
    // The button is 96 wide and its caption is empty, so the label is switched off.
    video.label->Object().SetActive(false);
    // The free level comes with the reward event, not with the press on the button.
    video.listener.receiveRewardEvent.Subscribe(&panel, &UiUpgradesPanel::GrantUpgradeAds);
    panel.rvBuy = video.button;

    // The negative left margin hangs the plate outside its parent, from 204 to 4 left of the video
    // button, which leaves a gap of 4.
    AddPricePlate(video.button.Object(), "plate", panel,
                  Along(Side::Left, PLATE_WIDTH, {-PLATE_WIDTH - 4, 0, 0, 0}));
}

void AddUpgradeCard(SceneObject& row, UpgradeType type, std::string title, Tone tone,
                    PlacementType placement) {
    // The object's name comes from the enum, as in "StaminaUpgrade", and doesn't change with the
    // title that the player reads.
    const std::string name = std::string(engine::EnumName(type)) + "Upgrade";
    const CardView card = AddCard(row, name, std::move(title), tone, Fill());

    auto& panel = card.root.Add<UiUpgradesPanel>();
    // Has to come before AddFigures, which reads the type to choose the icon.
    panel.upgradeType = type;
    AddFigures(card.body, panel);
    AddWaysToPay(card.body, panel, placement);
}

} // namespace

void AddUpgradeCards(SceneObject& parent, const Spot& spot) {
    engine::RowLayout& cards = AddRow(parent, "upgrades", spot, CARD_GAP);
    // The cards get equal widths, whatever their contents: the row's width less two gaps of 12,
    // divided by three. They also take its full height.
    cards.shareEqually = true;
    cards.stretchAcross = true;

    SceneObject& row = cards.Object();
    AddUpgradeCard(row, UpgradeType::Stamina, "STAMINA", Tone::Red, PlacementType::upgrade_stamina);
    AddUpgradeCard(row, UpgradeType::Power, "POWER", Tone::Blue, PlacementType::upgrade_power);
    AddUpgradeCard(row, UpgradeType::Income, "INCOME", Tone::Green, PlacementType::upgrade_income);
}

// Knows more types than the row above shows, such as Armor and Handling. A type without a case of
// its own gets the general upgrade icon, so a new one still has a picture.
engine::Sprite UpgradeIcon(UpgradeType type) {
    switch (type) {
        case UpgradeType::Stamina:
            return "icons/stamina";
        case UpgradeType::Power:
            return "icons/engine";
        case UpgradeType::Income:
            return "icons/cash";
        case UpgradeType::Armor:
            return "icons/shield";
        case UpgradeType::Handling:
            return "icons/steering_wheel";
        default:
            return "icons/upgrade";
    }
}

} // namespace content
