/*
 * Lays out two popups and registers a builder for each under its popup key. The claim popup sets a
 * free chest beside one that is earned with a video. The reward popup has a page with the chest's
 * picture and a page with a scrolling grid of loot cards. The builders create the widgets and
 * store them in the popup components, while titles, descriptions and chest pictures are left empty
 * for run time.
 */
#include "content/chests/Chests.h"
#include "content/chests/LootCard.h"
#include "content/theme/Theme.h"
#include "content/theme/VideoButtons.h"
#include "game/chests/UiChestReward.h"
#include "game/chests/UiClaimBoxPopup.h"
#include "ui/popups/PopupKeys.h"

namespace content {

using game::UiChestReward;
using game::UiClaimBoxCard;
using game::UiClaimBoxPopup;

namespace {

constexpr float CLAIM_FRAME_HEIGHT = 960.0F;
constexpr float OFFER_WIDTH = 414.0F;
constexpr float OFFER_BUTTON_HEIGHT = 140.0F;
constexpr float SHINE_OPACITY = 0.55F;

constexpr float CHEST_PICTURE_SIZE = 1080.0F;
constexpr float CHEST_SHINE_SIZE = 1500.0F;
constexpr Vec2 REWARDS_RIBBON_SIZE{760, RIBBON_HEIGHT};

/// Two rows of cards show whole; the ribbon and the button stand above and below them.
constexpr Vec2 CARDS_VIEW_SIZE{1000, 2 * UiChestReward::ROW_HEIGHT + 80};
// Distance from the page's centre to the ribbon above and to the button below. Half of the view is
// ROW_HEIGHT + 40, so this comes to ROW_HEIGHT + 150, and both move along if the row height
// changes.
constexpr float CARDS_VIEW_REACH = CARDS_VIEW_SIZE.y / 2 + 110;

/// A chest on a tile, with room below for the button that takes it.
UiClaimBoxCard& AddOffer(SceneObject& body, std::string name, Tone tone, Side side) {
    auto& card =
        AddAt<UiClaimBoxCard>(body, std::move(name), Along(side, OFFER_WIDTH, {0, GAP, 0, 0}));
    // The tile stops one button height and a gap short of the card's lower edge. Both callers
    // place their button in that strip with the same OFFER_BUTTON_HEIGHT, so the two must change
    // together.
    SceneObject& tile =
        AddTile(card.Object(), "tile", tone, Fill({0, 0, 0, OFFER_BUTTON_HEIGHT + GAP})).Object();

    SceneObject& stage = AddGroup(tile, "stage", At(anchor::TOP, {0, -80}, {320, 300}));
    AddShine(stage, palette::WHITE.WithAlpha(SHINE_OPACITY), Sized(Vec2(OFFER_WIDTH - GAP)));
    card.icon = AddIcon(stage, "icon", {});
    card.title = AddLabel(tile, "title", "", LABEL, Along(Side::Top, 64, Insets::All(GAP)));

    SceneObject& contents = AddStrip(tile, "contents", Along(Side::Bottom, 190, Insets::All(GAP)));
    card.rewardDescription = AddLabel(contents, "rewardDescription", "", PARAGRAPH.WithSize(32),
                                      Along(Side::Top, 96, Insets::All(14)));
    card.upgradeDescription =
        AddLabel(contents, "upgradeDescription", "", CAPTION.WithSize(29).Colored(palette::GOLD),
                 Along(Side::Bottom, 54, Insets::All(14)));
    return card;
}

// Both cards go through AddOffer and share one spot for their button, so they stay level. They
// differ in tone, side, the pulsing icon and the way the button is made.
void BuildClaimPopup(SceneObject& root) {
    auto& popup = MakePopup<UiClaimBoxPopup>(root);
    const FrameView frame =
        AddFrame(root, "MILESTONE!", {FRAME_WIDTH, CLAIM_FRAME_HEIGHT}, Tone::Gold);
    AddCloseButton(frame.panel).button.onClick.Subscribe(&popup, &UiClaimBoxPopup::CloseDefault);

    const Spot foot = Along(Side::Bottom, OFFER_BUTTON_HEIGHT);
    popup.freeCard = AddOffer(frame.body, "FreeCard", Tone::Blue, Side::Left);
    // The button is handed to the card, through which the popup can reach it, whereas the close
    // button is subscribed directly.
    popup.freeCard->claimButton =
        AddTextButton(popup.freeCard->Object(), "claimButton", "OPEN", Tone::Green, foot).button;

    popup.rvCard = AddOffer(frame.body, "RvCard", Tone::Purple, Side::Right);
    popup.rvCard->icon->Object().Add<Pulse>();

    const VideoButtonView video =
        AddVideoButton(popup.rvCard->Object(), "claimButton", "OPEN",
                       core::PlacementType::milestone_chest, Tone::Gold, foot);
    // The reward hangs on the listener's event and not on the button's click, so a press alone
    // does not grant it.
    video.listener.receiveRewardEvent.Subscribe(&popup, &UiClaimBoxPopup::GrandRvReward);
    popup.rvCard->claimButton = video.button;
}

game::ChestRewardPage1& AddChestPage(SceneObject& root) {
    auto& page = AddAt<game::ChestRewardPage1>(root, "page1");
    // The shine is 1500 wide against the picture's 1080, so it reaches 210 beyond the picture on
    // each side.
    AddShine(page.Object(), palette::GOLD, Sized(Vec2(CHEST_SHINE_SIZE))).Add<PopIn>();
    page.rawImage =
        AddAt<engine::RawImage>(page.Object(), "rawImage", Sized(Vec2(CHEST_PICTURE_SIZE)));
    return page;
}

void AddCardList(SceneObject& page, UiChestReward& popup) {
    // Card height plus this spacing is exactly ROW_HEIGHT. The view's size is counted in the same
    // unit, so two rows fit it only while this holds.
    const float spacing = UiChestReward::ROW_HEIGHT - LOOT_CARD_SIZE.y;
    popup.scrollPanel =
        AddScrollGrid(page, "scrollPanel", LOOT_CARD_SIZE, Sized(CARDS_VIEW_SIZE), spacing);
    popup.cardTemplate = {"LootCard", BuildLootCard};

    // The popup sets the height, and a single row rests in the middle.
    popup.Content = popup.scrollPanel->content;
    popup.Content->SetPivot(anchor::CENTER);

    auto& grid = popup.Content->Object().Require<engine::GridLayout>();
    // Taken from the popup's own constant, so that the grid and the popup agree on how many cards
    // make a row.
    grid.columns = UiChestReward::CARDS_PER_ROW;
    grid.centerLastRow = true;
    // With fitting left on, the grid would override the height that the popup gives the content.
    grid.fitHeight = false;
    grid.padding = {};
}

SceneObject& AddCardsPage(SceneObject& root, UiChestReward& popup) {
    SceneObject& page = AddGroup(root, "page2");
    // Switched off before its children are added, so their entrance waits until the page is shown.
    page.SetActive(false);

    AddShine(page, palette::BLUE.WithAlpha(SHINE_OPACITY), Sized(Vec2(CHEST_SHINE_SIZE)));
    AddCardList(page, popup);
    // The pop-in goes on the parent of the object that AddRibbon returns, so that it takes in the
    // whole ribbon and not just that inner part.
    AddRibbon(page, "REWARDS", Tone::Gold,
              At(anchor::CENTER, {0, CARDS_VIEW_REACH}, REWARDS_RIBBON_SIZE))
        .Object()
        .Parent()
        ->Add<PopIn>();

    popup.claimButton = AddTextButton(page, "claimButton", "CLAIM", Tone::Green,
                                      At(anchor::CENTER, {0, -CARDS_VIEW_REACH}, WIDE_BUTTON_SIZE))
                            .button;
    popup.claimButton->Object().Add<PopIn>();
    return page;
}

void BuildChestPopup(SceneObject& root) {
    auto& popup = MakePopup<UiChestReward>(root);

    // Nothing behind the popup competes with the prize.
    AddImage(root, "backdrop", {}, WholeWindow(), palette::NIGHT).bottomTint = palette::PURPLE;

    // The first page is left on and the second comes back switched off, so the popup opens on the
    // chest.
    popup.page1 = AddChestPage(root);
    popup.page2 = AddCardsPage(root, popup);
}

} // namespace

void RegisterChestTemplates() {
    RegisterPopup(ui::PopupKeys::CLAIM_CHEST_POPUP, BuildClaimPopup);
    RegisterPopup(ui::PopupKeys::CHEST_REWARD_POPUP, BuildChestPopup);
}

} // namespace content
