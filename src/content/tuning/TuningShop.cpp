/*
 * Lays out the tuning shop as a bottom sheet with a headline, a progress meter and a row of
 * upgrade cards that scrolls sideways. No card is made here: AddRows hands BuildRow to the buttons
 * group as a template, and the group makes its cards from that. BuildRow creates the parts for
 * every state of a card at once and stores them in its UiTuningButton, and it leaves the texts
 * empty and the icon without a picture. The headline's meter and the list are likewise only wired
 * to their components.
 */
#include "content/tuning/TuningShop.h"

#include "content/theme/Sheets.h"
#include "content/theme/Theme.h"
#include "game/tuning/shop/TuningIndicators.h"
#include "game/tuning/shop/UiTuningScrollView.h"

namespace content {

using game::UiTuningButton;
using game::UiTuningButtonsGroup;

namespace {

// 12 narrower than the pitch at which cards are laid out, which leaves a gap of 12 between
// neighbours.
constexpr Vec2 CARD_SIZE{UiTuningButtonsGroup::BUTTON_PITCH - 12, 420};
constexpr float ICON_HEIGHT = 150.0F;
constexpr float BUY_HEIGHT = 96.0F;
constexpr float HEADLINE_HEIGHT = 136.0F;
constexpr float VEIL_OPACITY = 0.45F;
constexpr float BLOCKED_OPACITY = 0.97F;
// The lower inset is the deepest, to keep the content on the raised face of the button sprite and
// off its edge.
constexpr Insets PLATE_FACE{10, 6, 10, 20};

void AddBlockedCover(SceneObject& buyState, UiTuningButton& row) {
    // Negative insets let the cover reach 8 past the buy state at the left, right and bottom, so
    // that nothing shows around it. As its child, it also disappears with the buy state.
    SceneObject& cover = AddImage(buyState, "blockedState", "skin/rounded", Fill({-8, 0, -8, -8}),
                                  palette::NIGHT.WithAlpha(BLOCKED_OPACITY))
                             .Object();
    row.blockedState = cover;

    AddIcon(cover, "lock", "icons/lock", At(anchor::TOP, {0, -MARGIN}, {104, 104}));
    // The inset of 136 at the top leaves room for the lock, which is 104 high.
    row.blockedTitle =
        AddLabel(cover, "blockedTitle", "", PARAGRAPH.WithSize(30), Fill({12, 136, 12, 56}));
}

void AddBuyState(SceneObject& body, UiTuningButton& row) {
    SceneObject& state = AddGroup(body, "buyState");
    row.buyState = state;

    const ButtonView buy = AddIconTextButton(state, "buyButton", "icons/coin", "", Tone::Green,
                                             Along(Side::Bottom, BUY_HEIGHT), LABEL.WithSize(34));
    buy.label->Object().SetName("price");
    row.buyButton = buy.button;
    row.price = buy.label;

    // Stops 96 above the bottom, so the veil pales the card but leaves the price button clear.
    row.noMoneyState = AddImage(state, "noMoneyState", {}, Fill({0, 0, 0, BUY_HEIGHT}),
                                palette::WHITE.WithAlpha(VEIL_OPACITY))
                           .Object();
    // Added last, because it has to lie over both the button and the veil.
    AddBlockedCover(state, row);
}

void AddBoughtState(SceneObject& body, UiTuningButton& row) {
    // Takes the same strip as the buy button, so the bought and buy states are alternatives and
    // would overlap if both were on.
    SceneObject& state = AddImage(body, "boughtState", SkinSprite("button", Tone::Navy),
                                  Along(Side::Bottom, BUY_HEIGHT))
                             .Object();
    state.Add<PopIn>();
    row.boughtState = state;

    SceneObject& line = AddRow(state, "row", Fill(PLATE_FACE), 4).Object();
    AddIcon(line, "check", "icons/check", Sized({40, 40}));
    AddInlineLabel(line, "label", "FITTED", CAPTION.WithSize(28).Plain(palette::GREEN));
}

void BuildRow(SceneObject& root) {
    // The root needs a definite size, since the card inside it only fills what it is given.
    RectOf(root).SetSize(CARD_SIZE);
    auto& row = root.Add<UiTuningButton>();

    const CardView card = AddCard(root, "card", "", Tone::Blue, Fill());
    ApplyLook(card.title, CAPTION);
    card.title.Rect().Stretch(Insets::Symmetric(12, 0));
    row.title = card.title;

    row.icon = AddIcon(card.body, "icon", {}, Along(Side::Top, ICON_HEIGHT, {0, 8, 0, 0}));
    // Lifted by 96 + 4, so it takes the band from 100 to 148 above the bottom, just over the price
    // button.
    row.bonus = AddLabel(card.body, "bonus", "", CAPTION.Plain(palette::INK),
                         Along(Side::Bottom, 48, {0, 0, 0, BUY_HEIGHT + 4}));

    AddBuyState(card.body, row);
    AddBoughtState(card.body, row);
}

void AddHeadline(SceneObject& panel) {
    // Ends 14 + 136 = 150 below the top of the sheet. The rows reach 40 + 420 = 460 up from its
    // bottom, so in a sheet of 620 there are 10 left between them; a change to one of these
    // heights has to fit the others.
    SceneObject& line =
        AddGroup(panel, "headline", Along(Side::Top, HEADLINE_HEIGHT, {44, 14, 44, 0}));
    AddIcon(line, "icon", "icons/wrench", Along(Side::Left, 84));
    AddLabel(line, "title", "TUNING", HEADING.Left(), At(anchor::LEFT, {100, 0}, {260, 80}));

    auto& progress = AddAt<game::UiTuningSlider>(line, "UiTuningSlider",
                                                 At(anchor::RIGHT, {}, {600, BAR_HEIGHT}));
    progress.slider = AddMeter(progress.Object(), "slider", Tone::Gold, Fill());
    progress.counter = AddLabel(progress.Object(), "counter", "", LABEL.WithSize(36));
}

UiTuningButtonsGroup& AddRows(SceneObject& panel) {
    const Insets margin{GAP, 0, GAP, 40};
    auto& scroll =
        AddAt<engine::ScrollView>(panel, "rows", Along(Side::Bottom, CARD_SIZE.y, margin));
    scroll.horizontal = true;
    scroll.vertical = false;

    // Pinned to the left edge with no width, as it has no cards yet.
    auto& group = AddAt<UiTuningButtonsGroup>(scroll.Object(), "content", Along(Side::Left, 0));
    group.buttonTemplate = {"UiTuningButton", BuildRow};
    scroll.content = RectOf(group.Object());

    auto& list = scroll.Object().Add<game::UiTuningScrollView>();
    list.scrollRect = scroll;
    list.content = group.Object();
    list.buttonsGroup = group;
    return group;
}

} // namespace

TuningShopView AddTuningShop(SceneObject& screen) {
    SceneObject& root = AddAt<game::UiTuningPanel>(screen, "UiTuningPanel").Object();
    root.SetActive(false);

    SceneObject& sheet = AddBottomSheet(root, "sheet", TUNING_SHOP_HEIGHT);
    AddHeadline(sheet);

    // Braced values are evaluated from left to right, so the back button is created before the
    // rows.
    return {root, AddBackButton(root, "goHudButton").button, AddRows(sheet)};
}

} // namespace content
