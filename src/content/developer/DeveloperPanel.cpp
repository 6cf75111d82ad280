/*
 * Adds a developer panel to the scene when the launch options ask for it. A button at the left
 * edge belongs to a window with a scrolling list, which UiCheatPanel can fill from the row
 * template. CheatsSetup receives that panel together with the command components, which live on
 * the same screen object.
 */
#include "content/developer/DeveloperPanel.h"

#include "content/theme/Theme.h"
#include "devtools/commands/GarageModeCheatsCommands.h"
#include "devtools/commands/IdleModeCheatCommands.h"
#include "devtools/commands/PlayerCarDebug.h"
#include "devtools/commands/PrefsCheatCommands.h"
#include "devtools/commands/SpeedCheats.h"
#include "devtools/panel/CheatsSetup.h"
#include "engine/app/LaunchOptions.h"

namespace content {
namespace {

constexpr Vec2 ROW_SIZE{880, 96};
constexpr Vec2 VALUE_SIZE{300, 88};
constexpr Vec2 TOGGLE_BUTTON_SIZE{150, 80};

/// Above the upgrade cards and below the side buttons, where every scene has room.
constexpr Vec2 TOGGLE_OFFSET{MARGIN, -60};
// The left inset equals the toggle button's margin plus its width, so the window begins where the
// button ends and never covers it.
constexpr Insets WINDOW{TOGGLE_BUTTON_SIZE.x + MARGIN, 160, MARGIN / 2, 160};

void BuildRow(SceneObject& root) {
    RectOf(root).SetSize(ROW_SIZE);
    const ButtonView value = AddTextButton(root, "button", "", Tone::Blue,
                                           At(anchor::RIGHT, {-MARGIN, 0}, VALUE_SIZE), CAPTION);

    auto& row = root.Add<devtools::UiCheatListItem>();
    // The right inset is the value button's width plus its margin, so a long title stops at the
    // button's edge.
    row.title =
        AddLabel(root, "title", "", CAPTION.Left(), Fill({MARGIN, 0, VALUE_SIZE.x + MARGIN, 0}));
    row.button = value.button;
    row.buttonValue = value.label;
}

devtools::UiCheatPanel& AddCommandPanel(SceneObject& screen) {
    auto& panel = AddAt<devtools::UiCheatPanel>(screen, "UiCheatPanel");
    panel.rowTemplate = {"row", BuildRow};
    panel.toggleButton = AddTextButton(panel.Object(), "toggleButton", "DEV", Tone::Red,
                                       At(anchor::LEFT, TOGGLE_OFFSET, TOGGLE_BUTTON_SIZE), CAPTION)
                             .button;

    SceneObject& window = AddPanel(panel.Object(), "window", Fill(WINDOW));
    auto& list = AddAt<engine::ScrollView>(window, "list", Fill({0, GAP, 0, GAP}));
    // Given no height of its own, since the number of rows is not known while the panel is built.
    auto& rows = AddColumn(list.Object(), "buttonsPanel", Along(Side::Top, 0), 0);
    rows.alignment = anchor::TOP;
    rows.stretchAcross = true;
    // The list scrolls the same rectangle that the panel gets as buttonsPanel below. If the two
    // differed, added rows would not scroll.
    list.content = rows.Rect();

    panel.content = window;
    panel.buttonsPanel = rows.Rect();
    // Only the window is hidden. The toggle button is its sibling, not its child, and so stays on
    // screen to open it.
    window.SetActive(false);
    return panel;
}

} // namespace

void AddDeveloperPanel() {
    // Leaves before anything is created, so a normal run has neither the canvas nor the command
    // components.
    if (!engine::PerRun<engine::LaunchOptions>().developer) {
        return;
    }

    SceneObject& screen = AddScreen("DeveloperCanvas", order::DEVELOPER);
    auto& setup = screen.Add<devtools::CheatsSetup>();
    setup.cheatPanel = AddCommandPanel(screen);
    setup.cheatCommands = {
        screen.Add<devtools::IdleModeCheatCommands>(),
        screen.Add<devtools::GarageModeCheatsCommands>(), screen.Add<devtools::SpeedCheats>(),
        screen.Add<devtools::PlayerCarDebug>(), screen.Add<devtools::PrefsCheatCommands>()};
}

} // namespace content
