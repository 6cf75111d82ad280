/*
 * Builds the garage's canvas: a shaded header with the title and the money, a back button, and a
 * bottom sheet with a strip of tabs over the folders. No tab or folder is made here; the panel
 * receives a named builder for each kind, and the group that it belongs in. BuildTab and
 * BuildFolder create the widgets and hand them to the game components through their fields. Parts
 * that depend on a state, such as a tab's looks or the lock notice, start inactive and wait to be
 * switched on.
 */
#include "content/garage/GarageScreen.h"

#include "content/garage/GarageTile.h"
#include "content/idle/IdleHud.h"
#include "content/theme/Sheets.h"
#include "content/theme/Theme.h"
#include "core/windows/ScrollRectExtension.h"
#include "engine/ui/CanvasGroup.h"
#include "game/garage/GaragePanel.h"
#include "game/garage/TuningFolder.h"
#include "game/garage/TuningFolderButton.h"

namespace content {

using game::TuningFolder;
using game::TuningFolderButton;
using game::TuningFolderState;

namespace {

constexpr float HEADER_HEIGHT = 420.0F;
constexpr float TITLE_TOP = 160.0F;

constexpr float SHEET_HEIGHT = 690.0F;
constexpr float FOLDER_HEIGHT = 590.0F;
constexpr int TILE_COLUMNS = 3;
constexpr int TILE_ROWS = 2;
constexpr float TILE_GAP = 16.0F;

/// Not a whole number of them fits across the screen, which shows that there are more.
constexpr Vec2 TAB_SIZE{184, 160};
constexpr float TAB_GAP = 10.0F;

/// A pressed tab scrolls this far in from the edge, which brings its neighbour into sight.
constexpr float TAB_PEEK = 90.0F;
constexpr float TAB_STRIP_HEIGHT = 200.0F;
// The strip overlaps the folder's top by 14. It runs from 576 to 776 above the sheet's bottom, so
// it rises 86 past the sheet's own top at 690.
constexpr float TAB_STRIP_BOTTOM = FOLDER_HEIGHT - 14;
constexpr float LOCKED_TAB_OPACITY = 0.45F;
constexpr Vec2 LOCK_NOTICE_SIZE{980, 124};
constexpr float LOCK_NOTICE_OPACITY = 0.85F;
constexpr float LOCK_ICON = 96.0F;

/// Returns the icon and the title as one group.
SceneObject& AddTabLook(SceneObject& body, TuningFolderButton& tab, TuningFolderState state,
                        Tone tone) {
    SceneObject& look = AddImage(body, "look", SkinSprite("button", tone)).Object();
    // The looks share one button body, so they start hidden, and the list pairs each with the
    // state that it stands for.
    look.SetActive(false);
    tab.tuniningFolderStateGOs.push_back({look, state});

    SceneObject& face = AddGroup(look, "face");
    // Each look has its own icon and title. A tab with three looks thus has three entries in both
    // lists, and a new icon or title has to reach them all.
    tab.iconImages.emplace_back(AddIcon(face, "icon", {}, Along(Side::Top, 84, {0, 12, 0, 0})));
    tab.titles.emplace_back(AddLabel(face, "title", "", CAPTION.WithSize(28),
                                     Along(Side::Bottom, 40, {12, 0, 12, 24})));
    return face;
}

void BuildTab(SceneObject& root) {
    RectOf(root).SetSize(TAB_SIZE);
    auto& tab = root.Add<TuningFolderButton>();

    const ButtonView button = AddBareButton(root, "tabButton", Fill());
    tab.button = button.button;
    // The scroll view is looked up at the press, as the builder is given nothing but the tab's
    // root. A margin of 90 uncovers the gap of 10 and then 80 of the neighbour's 184.
    button.button.onClick.Subscribe(&root, [&root] {
        core::EnsureVisibility(*root.GetInParent<engine::ScrollView>(), RectOf(root), TAB_PEEK);
    });

    AddTabLook(button.body, tab, TuningFolderState::Unlocked, Tone::Navy);
    AddTabLook(button.body, tab, TuningFolderState::Selected, Tone::Gold);

    SceneObject& locked = AddTabLook(button.body, tab, TuningFolderState::Locked, Tone::Navy);
    // The fade goes on the inner group, which holds the icon and the title. The lock is added to
    // that group's parent instead, and so keeps its full strength.
    locked.Add<engine::CanvasGroup>().alpha = LOCKED_TAB_OPACITY;
    AddIcon(*locked.Parent(), "lock", "icons/lock", At(anchor::TOP_LEFT, {10, -10}, {46, 46}));

    // The badge hangs on the button's body, outside the looks, so a change of state doesn't hide
    // it.
    tab.notificationGO = AddBadge(button.body, "notificationGO", "!").root;
    RectOf(*tab.notificationGO).Place(anchor::TOP_RIGHT, {4, 14}, {52, 52});
}

/// Above the tabs, clear of the tiles, so that a part won from a chest can still be seen and worn.
void AddLockNotice(SceneObject& root, TuningFolder& folder) {
    // From the folder's top to the notice's: past the tab strip, a gap, and the notice itself.
    const float raise =
        TAB_STRIP_BOTTOM + TAB_STRIP_HEIGHT - FOLDER_HEIGHT + TILE_GAP + LOCK_NOTICE_SIZE.y;
    engine::Image& notice =
        AddImage(root, "lockObject", "skin/rounded", At(anchor::TOP, {0, raise}, LOCK_NOTICE_SIZE),
                 palette::INK.WithAlpha(LOCK_NOTICE_OPACITY));
    notice.Object().SetActive(false);
    folder.lockObject = notice.Object();

    AddIcon(notice.Object(), "lock", "icons/lock", At(anchor::LEFT, {GAP, 0}, Vec2(LOCK_ICON)));
    // The left inset is a gap, the icon's width and another gap, which keeps long text off the
    // lock.
    folder.lockTextMesh = AddLabel(notice.Object(), "lockTextMesh", "", PARAGRAPH.WithSize(36),
                                   Fill({LOCK_ICON + 2 * GAP, GAP / 2, GAP, GAP / 2}));
    // The colour tag opens in the prefix and closes in the suffix, so the two must be changed
    // together.
    folder.prefix = "Buy <color=#FFD23C>";
    folder.suffix = "</color> in the Tuning shop to open this folder";
}

void BuildFolder(SceneObject& root) {
    RectOf(root).Stretch();

    auto& folder = root.Add<TuningFolder>();
    folder.canvasGroup = root.Add<engine::CanvasGroup>();
    folder.tuningElementTemplate = {"TuningElement", BuildGarageTile};
    // Six tiles fit without scrolling: two rows of 250 with a gap of 16, and 16 above them, take
    // 532 of the folder's 590.
    folder.maxItemsPerSimpleContent = TILE_COLUMNS * TILE_ROWS;

    auto& grid = AddAt<engine::GridLayout>(root, "content", Fill({0, TILE_GAP, 0, 0}));
    grid.cellSize = GARAGE_TILE_SIZE;
    grid.spacing = Vec2(TILE_GAP);
    grid.columns = TILE_COLUMNS;
    grid.alignment = anchor::TOP;
    folder.content = grid.Object();
    folder.contentGridLayoutGroup = grid;

    engine::ScrollView& scroll =
        AddScrollGrid(root, "scrollView", GARAGE_TILE_SIZE, Fill(), TILE_GAP);
    // The plain grid and the scrolling one occupy the same area. The plain one starts active, this
    // one doesn't, and the folder holds both.
    scroll.Object().SetActive(false);
    folder.scrollView = scroll.Object();
    folder.scrollViewContent = scroll.content->Object();

    AddLockNotice(root, folder);
}

void AddHeader(SceneObject& root) {
    // Added before the money and the title, so that they are drawn over it. It fades from ink at
    // the top to nothing at its lower edge, and is anchored to the window.
    engine::Image& shade = AddImage(root, "headerShade", {}, Fill(), palette::INK);
    shade.bottomTint = palette::WHITE.WithAlpha(0);
    shade.Rect().AnchorToWindow().Dock(Side::Top, HEADER_HEIGHT);

    AddMoneyCounter(root);
    AddLabel(root, "title", "GARAGE", TITLE, At(anchor::TOP, {0, -TITLE_TOP}, {600, 110}));
}

} // namespace

game::GaragePanel& AddGarageScreen() {
    auto& panel = AddAt<game::GaragePanel>(AddScreen("GarageCanvas"), "GaragePanel");
    SceneObject& root = panel.Object();

    AddHeader(root);
    panel.backToIdleSceneButton = AddBackButton(root, "backToIdleSceneButton").button;

    SceneObject& sheet = AddBottomSheet(root, "sheet", SHEET_HEIGHT);
    panel.tuningFolderTemplate = {"TuningFolder", BuildFolder};
    panel.tuningFolderContent = AddGroup(sheet, "folders", Along(Side::Bottom, FOLDER_HEIGHT));

    const Spot strip = Along(Side::Bottom, TAB_STRIP_HEIGHT, {0, 0, 0, TAB_STRIP_BOTTOM});
    panel.tuningFolderButtonTemplate = {"TuningFolderButton", BuildTab};
    panel.tuningFolderButtonContent =
        AddScrollList(sheet, "tabs", Flow::Right, strip, TAB_GAP).content->Object();
    return panel;
}

} // namespace content
