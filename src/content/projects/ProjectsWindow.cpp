/*
 * Builds the projects popup as a scrolling list with one card for each car picture in the config.
 * A card carries its open and its locked look at once, laid over each other in the same places,
 * and its texts start empty. The builders fill the handles of UIProjectCard as they go, so the
 * card can reach its parts later without searching for them. The frame's close button gets a
 * handle to the popup last.
 */
#include "content/projects/ProjectsWindow.h"

#include "content/theme/Theme.h"
#include "engine/assets/Config.h"
#include "game/projects/UIProjectPanel.h"

namespace content {
namespace {

constexpr Vec2 FRAME_SIZE{FRAME_WIDTH, 1560};
constexpr Vec2 CARD_SIZE{850, 400};
constexpr Vec2 PICTURE_SIZE{400, 250};
constexpr Vec2 LEVEL_SIZE{124, 72};
constexpr float HEADER_HEIGHT = 92;
constexpr float ICON_SIZE = 56;
constexpr float LOCK_SIZE = 120;

/// The right half of a card, below its header.
constexpr Insets DETAILS{CARD_SIZE.x / 2, HEADER_HEIGHT + GAP, MARGIN, MARGIN + 8};

// Shared by the car's picture and its silhouette, so that the two cover each other exactly.
Spot PictureSpot() {
    return At(anchor::BOTTOM_LEFT, {GAP, 44}, PICTURE_SIZE);
}

void AddHeader(game::UIProjectCard& card) {
    SceneObject& header = AddStrip(card.Object(), "header",
                                   Along(Side::Top, HEADER_HEIGHT - GAP, {GAP, GAP, GAP, 0}));
    // Both names fill this same line, one aligned left and the other right, so the width needs no
    // fixed split between them.
    const Spot line = Fill({MARGIN, 0, MARGIN, 0});
    card.projectNameText = AddLabel(header, "projectNameText", "", LABEL.Left(), line);
    card.locationNameText =
        AddLabel(header, "locationNameText", "", LABEL.Colored(palette::GOLD).Right(), line);
}

engine::Text& AddLevel(SceneObject& row, const std::string& name, engine::Sprite icon) {
    SceneObject& level = AddRow(row, "level", Sized(LEVEL_SIZE), 6).Object();
    AddIcon(level, "icon", std::move(icon), Sized(Vec2(ICON_SIZE)));
    return AddInlineLabel(level, name, "", LABEL);
}

void AddProgress(game::UIProjectCard& card, SceneObject& details) {
    SceneObject& levels =
        AddRow(details, "upgradeGroupGO", Along(Side::Top, LEVEL_SIZE.y), 8).Object();
    card.upgradeGroupGO = levels;
    card.staminaText = AddLevel(levels, "staminaText", "icons/stamina");
    card.powerText = AddLevel(levels, "powerText", "icons/engine");
    card.incomeText = AddLevel(levels, "incomeText", "icons/cash");

    // The row of levels is 72 high, so a top inset of 82 leaves ten units between it and the bar.
    const BarView bar = AddBar(details, "sliderGO", Tone::Gold,
                               Along(Side::Top, BAR_HEIGHT, {GAP, LEVEL_SIZE.y + 10, 0, 0}));
    // The bar is inset by GAP on the left, and the icon is moved back by the same amount.
    AddIcon(bar.root, "icon", "icons/wrench", At(anchor::LEFT, {-GAP, 0}, Vec2(LEVEL_SIZE.y)));
    card.sliderGO = bar.root;
    card.sliderBar = bar.fill;
    card.percentText = AddLabel(bar.root, "percentText", "", CAPTION);

    const ButtonView drive = AddTextButton(details, "selectButton", "DRIVE", Tone::Green,
                                           Along(Side::Bottom, SMALL_BUTTON_SIZE.y), LABEL);
    // The card keeps the project's own button component, which in turn needs the plain button to
    // be set.
    card.selectButton = drive.button.Object().Add<game::UIProjectCardSelectButton>();
    card.selectButton->button = drive.button;
}

void AddLock(game::UIProjectCard& card, SceneObject& details, const engine::Sprite& picture) {
    // The same picture tinted black at 55 percent leaves the car's outline with its details
    // darkened.
    engine::Image& silhouette = AddIcon(card.Object(), "lockCarIcon", picture, PictureSpot());
    silhouette.color = engine::BLACK.WithAlpha(0.55F);
    card.lockCarIcon = silhouette.Object();

    // The lock takes the top 120 units of the details, and the tip below it starts at that same
    // inset, so resizing the lock moves the tip too.
    card.lockIcon =
        AddIcon(details, "lockIcon", "icons/lock", At(anchor::TOP, {}, Vec2(LOCK_SIZE))).Object();
    card.tipText =
        AddLabel(details, "tipText", "", PARAGRAPH.WithSize(LABEL.size - 4).Colored(palette::MIST),
                 Fill({0, LOCK_SIZE, 0, 0}));
}

// Both backgrounds fill the whole card, and the progress and the lock share one details area.
// Shown together, the two states would cover each other, so a part added to one of them needs a
// handle by which the card can hide it.
game::UIProjectCard& AddProjectCard(SceneObject& list, const engine::Sprite& picture) {
    auto& card = AddAt<game::UIProjectCard>(list, "UIProjectCard", Sized(CARD_SIZE));
    SceneObject& root = card.Object();

    card.unlockBar = AddTile(root, "unlockBar", Tone::Blue, Fill()).Object();
    card.lockBar = AddTile(root, "lockBar", Tone::Navy, Fill()).Object();
    card.carIcon = AddIcon(root, "carIcon", picture, PictureSpot());
    AddHeader(card);

    SceneObject& details = AddGroup(root, "details", Fill(DETAILS));
    AddProgress(card, details);
    AddLock(card, details, picture);
    return card;
}

} // namespace

void BuildProjectsPopup(SceneObject& root) {
    auto& popup = MakePopup<game::UIProjectPanel>(root);
    // The popup keeps the address and not a copy, so the loaded config must outlive it.
    popup.carUIData = &engine::LoadConfig<game::CarUIData>(game::CarUIData::FILE);

    const FrameView frame = AddFrame(root, "PROJECTS", FRAME_SIZE);
    SceneObject& list = AddScrollList(frame.body, "list", Flow::Down, Fill()).content->Object();
    // Cards are added in the order of the pictures, so cards[2] shows carSprites[2]. Skipping a
    // picture here would shift the indices that follow.
    for (const engine::Sprite& picture : popup.carUIData->carSprites) {
        popup.cards.emplace_back(AddProjectCard(list, picture));
    }

    engine::Button& close = AddCloseButton(frame.panel, "UIProjectCloseButton").button;
    auto& closer = close.Object().Add<game::UIProjectCloseButton>();
    closer.button = close;
    closer.uiProjectPanel = popup;
}

} // namespace content
