/*
 * Builds the showroom's whole menu under one panel and stores handles to its parts in the panel's
 * fields, through which the buttons act later. Opening a menu means passing one of those handles
 * to EnableMenu, mostly together with a new title. The way to a race leads from home through cars
 * and roads to the modes, where a choice starts it, and the back buttons retrace that way. The
 * click handlers hold the panel by reference, so it has to outlive them. The build order matters
 * where one part copies a handle that another has set.
 */
#include "demos/showroom/MainMenu.h"

#include "demos/showroom/HighwayScene.h"
#include "demos/showroom/MenuParts.h"
#include "demos/showroom/Shop.h"
#include "engine/app/LaunchOptions.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/ClipMask.h"
#include "showroom/menu/Vexar_Camera_Showroom.h"
#include "showroom/menu/Vexar_UI_MainmenuPanel.h"
#include "showroom/shop/CartRows.h"
#include "showroom/widgets/Highlighters.h"
#include "showroom/widgets/Poppers.h"
#include "showroom/widgets/SmallWidgets.h"
#include "ui/widgets/ToggleButton.h"

namespace demos {

using namespace content;
using Panel = showroom::Vexar_UI_MainmenuPanel;
using Menu = engine::Handle<SceneObject> Panel::*;

namespace {

constexpr float HEADER_HEIGHT = 520;
constexpr Vec2 NAME_SIZE{270, 100};
constexpr float TITLE_DROP = 160;
constexpr float TITLE_HEIGHT = 100;
constexpr float STATS_DROP = 280;
constexpr Vec2 STAT_SIZE{328, 84};
constexpr float STAT_BAR_HEIGHT = 40;
constexpr float STAT_ICON_SIZE = 72;
constexpr float UPGRADE_HINT_OPACITY = 0.3F;

// Heights above the lower edge.
constexpr float ACTION_LINE = 70;
constexpr float SECOND_LINE = 270;
constexpr float NAME_LINE = 440;
constexpr Vec2 CAR_NAME_SIZE{640, 140};
constexpr Vec2 GLEAM_SIZE{140, 140};
constexpr Insets ICON_ROOM = Insets::All(10);

constexpr Vec2 WELCOME_SIZE{FRAME_WIDTH, 700};
constexpr Vec2 NAME_FIELD_SIZE{760, 140};
constexpr std::size_t LONGEST_NAME = 16;

constexpr Vec2 CARD_SIZE{490, 330};
constexpr float CARD_ICON_SIZE = 130;
constexpr float CARD_TITLE_HEIGHT = 70;
constexpr float CARD_NOTE_HEIGHT = 80;

struct Card {
    const char* name;
    const char* title;
    const char* icon;
    Tone tone;
};

/// In the order of HIGHWAY_SCENES.
constexpr Card SCENE_CARDS[] = {{"dayButton", "DAY", "icons/road", Tone::Blue},
                                {"nightButton", "NIGHT", "icons/star", Tone::Purple}};
// Shares its index with SCENE_CARDS and HIGHWAY_SCENES, so a new road needs an entry in all three.
constexpr const char* SCENE_NOTES[] = {"Along the coast", "Through the neon city"};

/// In the order of the gameplay manager's modes.
constexpr Card MODE_CARDS[] = {{"oneWayButton", "ONE WAY", "icons/arrow_up", Tone::Green},
                               {"twoWayButton", "TWO WAY", "icons/warning", Tone::Blue},
                               {"timeAttackButton", "TIME ATTACK", "icons/clock", Tone::Purple},
                               {"bombButton", "BOMB", "icons/flame", Tone::Red}};

// Takes a pointer to the panel's field and not the menu itself, so the handle is read at the
// click. A button can therefore lead to a menu that is built after it, as the home menu's
// CUSTOMIZE does with the shop.
void Open(const Panel& panel, Menu menu, std::string title) {
    panel.EnableMenu(*(panel.*menu));
    panel.SetPanelTitleText(std::move(title));
}

void OpenMainMenu(const Panel& panel) {
    Open(panel, &Panel::mainMenu, "Main Menu");
}

void OpenCars(const Panel& panel) {
    Open(panel, &Panel::carSelectionMenu, "Choose A Car");
}

void OpenScenes(const Panel& panel) {
    Open(panel, &Panel::sceneSelectionMenu, "Choose A Road");
}

ButtonView AddCornerButton(SceneObject& menu, std::string name, engine::Sprite icon) {
    return AddIconButton(menu, std::move(name), std::move(icon), Tone::Navy,
                         At(anchor::TOP_LEFT, {MARGIN, -MARGIN}, ICON_BUTTON_SIZE));
}

ButtonView AddBackButton(SceneObject& menu) {
    const ButtonView back = AddCornerButton(menu, "backButton", "icons/arrow_left_white");
    // Ties the button to the "Cancel" input as well; the welcome menu's button keeps the
    // component's default input instead.
    back.button.Object().Add<showroom::Vexar_UI_KeyEnter>().inputName = "Cancel";
    return back;
}

Spot TurntableSpot() {
    // Directly below the stats: 280 down to their row and 84 for its height make 364, and a gap
    // follows.
    return At(anchor::TOP_RIGHT, {-MARGIN, -STATS_DROP - STAT_SIZE.y - GAP}, ICON_BUTTON_SIZE);
}

Spot ActionSpot() {
    return At(anchor::BOTTOM, {0, ACTION_LINE}, WIDE_BUTTON_SIZE);
}

void AddGleam(const ButtonView& button) {
    // Cuts the gleam off at the edge of the face, which it would otherwise cross as it slides.
    button.face.Add<engine::ClipMask>();
    engine::Image& gleam = AddImage(button.face, "gleam", "skin/glow", Sized(GLEAM_SIZE));
    gleam.additive = true;
    button.button.Object().Add<showroom::Vexar_UI_SliderHighlighter>().slider = gleam;
}

/// Returns the bar's fill, and the paler one behind it that shows what upgrades could add.
std::pair<engine::Image*, engine::Image*> AddStat(SceneObject& row, const char* title,
                                                  const char* icon, Tone tone) {
    SceneObject& stat = AddGroup(row, "stat", Sized(STAT_SIZE));
    AddIcon(stat, "icon", icon, At(anchor::LEFT, {}, Vec2(STAT_ICON_SIZE)));

    const Insets besideIcon{STAT_ICON_SIZE + GAP / 2, 0, 0, 0};
    AddLabel(stat, "caption", title, CAPTION.Left(), Along(Side::Top, STAT_BAR_HEIGHT, besideIcon));
    const BarView bar = AddBar(stat, "bar", tone, Along(Side::Bottom, STAT_BAR_HEIGHT, besideIcon));
    // The bar's own fill becomes the pale hint, and a second image with the same sprite is laid
    // over it at full strength for the present value. Only this image's colour is changed, so the
    // one on top stays opaque.
    bar.fill.color.a = UPGRADE_HINT_OPACITY;
    return {&AddImage(bar.fill.Object(), "current", bar.fill.sprite), &bar.fill};
}

void AddHeader(Panel& panel) {
    SceneObject& root = panel.Object();
    engine::Image& dusk = AddImage(root, "dusk", {}, Fill(), palette::INK);
    // Tied to the window and not to the panel, so that the shade also reaches the window's edge
    // where the panel stops short of it.
    dusk.Rect().AnchorToWindow().Dock(Side::Top, HEADER_HEIGHT);
    // White leaves the ink's hue alone, so the shade only loses its opacity on the way down.
    dusk.bottomTint = palette::WHITE.WithAlpha(0);

    panel.currency = AddPill(root, "money", "currency", "icons/cash",
                             At(anchor::TOP, {0, -MARGIN - GAP / 2}, MONEY_PILL_SIZE))
                         .value;
    panel.currency->Object().Add<showroom::Vexar_UI_TextPopperOnTextChange>();
    panel.playerName = AddLabel(root, "playerName", "", LABEL.Colored(palette::MIST).Right(),
                                At(anchor::TOP_RIGHT, {-MARGIN, -MARGIN - GAP / 2}, NAME_SIZE));
    panel.panelTitleText = AddLabel(root, "panelTitleText", "Main Menu", TITLE,
                                    Along(Side::Top, TITLE_HEIGHT, {0, TITLE_DROP, 0, 0}));

    SceneObject& row =
        AddRow(root, "carStatsPanel", Along(Side::Top, STAT_SIZE.y, {0, STATS_DROP, 0, 0}))
            .Object();
    panel.carStatsPanel = row;
    // AddStat returns the present value first and the upgraded one second. Both are images, so
    // swapping the two names would compile and show the wrong bar as the pale one.
    std::tie(panel.vehicleStats_Engine, panel.vehicleStats_Engine_Upgraded) =
        AddStat(row, "ENGINE", "icons/engine", Tone::Blue);
    std::tie(panel.vehicleStats_Handling, panel.vehicleStats_Handling_Upgraded) =
        AddStat(row, "HANDLING", "icons/steering_wheel", Tone::Green);
    std::tie(panel.vehicleStats_Speed, panel.vehicleStats_Speed_Upgraded) =
        AddStat(row, "SPEED", "icons/speedometer", Tone::Gold);
}

void AddWelcomeMenu(Panel& panel) {
    SceneObject& menu = AddMenu(panel.Object(), "WelcomeMenu");
    AddShade(menu, "shade");
    SceneObject& column =
        AddColumn(AddFrame(menu, "WELCOME", WELCOME_SIZE).body, "column", Fill(), 2 * GAP).Object();
    AddInlineLabel(column, "question", "What do they call you on the road?", LABEL);

    SceneObject& field = AddWell(column, "playerNameInputField", Sized(NAME_FIELD_SIZE));
    auto& input = field.Add<engine::TextInput>();
    input.label =
        AddLabel(field, "label", "", HEADING.Colored(palette::GOLD), Fill(Insets::All(GAP)));
    input.characterLimit = LONGEST_NAME;

    const ButtonView enter =
        AddTextButton(column, "enterButton", "LET'S GO", Tone::Green, Sized(BUTTON_SIZE));
    enter.button.Object().Add<showroom::Vexar_UI_KeyEnter>();
    OnClick(enter, [&panel] { panel.EnterPlayerName(); });

    panel.welcomeMenu = menu;
    // The enter button's handler works through the panel, so the field has to be handed over here
    // before the button can be pressed.
    panel.playerNameInputField = input;
}

void AddDeveloperButtons(Panel& panel, SceneObject& menu) {
    SceneObject& row =
        AddRow(menu, "row", Along(Side::Bottom, SMALL_BUTTON_SIZE.y, {0, 0, 0, NAME_LINE}))
            .Object();
    // The click handler copies `action`, because the parameter is gone once `add` returns, while
    // the panel is held by reference. The row is used only during the build.
    const auto add = [&](const char* name, const char* caption, void (Panel::*action)() const) {
        OnClick(AddTextButton(row, name, caption, Tone::Purple, Sized(SMALL_BUTTON_SIZE), LABEL),
                [&panel, action] { (panel.*action)(); });
    };

    add("addMoneyButton", "MONEY", &Panel::Testing_AddMoney);
    add("unlockAllButton", "ALL CARS", &Panel::Testing_UnlockAllCars);
    add("resetSaveButton", "RESET", &Panel::Testing_ResetSave);
}

void AddHomeMenu(Panel& panel) {
    SceneObject& menu = AddMenu(panel.Object(), "MainMenu");
    panel.mainMenu = menu;
    OnClick(AddCornerButton(menu, "quitButton", "icons/close_white"),
            [&panel] { panel.QuitGame(); });

    const ButtonView race = AddIconTextButton(menu, "raceButton", "icons/flag", "RACE", Tone::Gold,
                                              ActionSpot(), TITLE);
    AddGleam(race);
    OnClick(race, [&panel] { OpenCars(panel); });

    SceneObject& row =
        AddRow(menu, "row", Along(Side::Bottom, BUTTON_SIZE.y, {0, 0, 0, SECOND_LINE})).Object();
    // Returns the view so that each caller can attach its own click; the look and the highlighting
    // are the same for both buttons.
    const auto add = [&](const char* name, const char* icon, const char* caption) {
        const ButtonView view =
            AddIconTextButton(row, name, icon, caption, Tone::Blue, Sized(BUTTON_SIZE), LABEL);
        auto& highlighter = view.button.Object().Add<showroom::Vexar_UI_TextHighlighter>();
        // Needs the caption to exist already, so the highlighter is added after the button has
        // been built.
        highlighter.UseFirstText();
        highlighter.highlightColor = palette::GOLD;
        return view;
    };
    OnClick(add("customizeButton", "icons/wrench", "CUSTOMIZE"),
            [&panel] { Open(panel, &Panel::customizationSelectionMenu, "Customize"); });
    // Goes to EnableMenu directly and passes no title, unlike its neighbour. The options menu is
    // built last of the menus, which is fine because its handle is read at the click.
    OnClick(add("optionsButton", "icons/gear", "OPTIONS"),
            [&panel] { panel.EnableMenu(*panel.optionsMenu); });

    // These buttons hand out money and cars and reset the save, so they are built only when the
    // launch options ask for them.
    if (engine::PerRun<engine::LaunchOptions>().developer) {
        AddDeveloperButtons(panel, menu);
    }
}

void AddCarMenu(Panel& panel) {
    SceneObject& menu = AddMenu(panel.Object(), "CarMenu");
    panel.carSelectionMenu = menu;
    OnClick(AddBackButton(menu), [&panel] {
        // The other menus must never get hold of a car that has not been paid for.
        panel.MainMenuManager().ShowSelectedCar();
        OpenMainMenu(panel);
    });

    SceneObject& row =
        AddRow(menu, "row", Along(Side::Bottom, CAR_NAME_SIZE.y, {0, 0, 0, SECOND_LINE})).Object();
    OnClick(AddIconButton(row, "previousButton", "icons/chevron_left_white", Tone::Blue,
                          Sized(MENU_BUTTON_SIZE)),
            [&panel] { panel.NegativeCarIndex(); });
    panel.vehicleNameText = AddLabel(row, "vehicleNameText", "", HERO, Sized(CAR_NAME_SIZE));
    panel.vehicleNameText->Object().Add<showroom::Vexar_UI_TextPopperOnTextChange>();
    OnClick(AddIconButton(row, "nextButton", "icons/chevron_right_white", Tone::Blue,
                          Sized(MENU_BUTTON_SIZE)),
            [&panel] { panel.PositiveCarIndex(); });

    const ButtonView buy =
        AddIconTextButton(menu, "buyCarButton", "icons/cart", "", Tone::Green, ActionSpot(), TITLE);
    panel.buyCarButton = buy.button.Object();
    OnClick(buy, [&panel] { panel.BuyCar(); });

    // Stands in the same spot as the buy button, so only one of the two may be shown at a time.
    // The panel gets both objects for that.
    const ButtonView select =
        AddTextButton(menu, "selectCarButton", "SELECT", Tone::Gold, ActionSpot(), TITLE);
    panel.selectCarButton = select.button.Object();
    OnClick(select, [&panel] {
        panel.SelectCar();
        // The road and the mode have nothing to do with what the car can do.
        panel.SetModsPanel(false);
        OpenScenes(panel);
    });
}

SceneObject& AddCardGrid(SceneObject& menu) {
    // Leaves the lowest 70 units free and fills from the bottom, so the cards of either menu stand
    // on the same line as the action buttons.
    auto& grid = AddAt<engine::GridLayout>(menu, "grid", Fill({0, 0, 0, ACTION_LINE}));
    grid.cellSize = CARD_SIZE;
    grid.spacing = Vec2(GAP);
    grid.alignment = anchor::BOTTOM;
    grid.Object().Add<showroom::Vexar_UI_LayoutGroupElementPopper>();
    return grid.Object();
}

/// Returns the small print at its foot.
engine::Text& AddChoiceCard(SceneObject& grid, const Card& card, std::function<void()> choose) {
    const ButtonView view = AddButton(grid, card.name, card.tone, Sized(CARD_SIZE));
    OnClick(view, std::move(choose));

    AddIcon(view.face, "icon", card.icon, At(anchor::TOP, {0, -GAP / 2}, Vec2(CARD_ICON_SIZE)));
    // The title begins where the icon ends: half a gap from the top plus the icon's 130.
    AddLabel(view.face, "title", card.title, HEADING,
             Along(Side::Top, CARD_TITLE_HEIGHT, {GAP, CARD_ICON_SIZE + GAP / 2, GAP, 0}));
    SceneObject& strip = AddStrip(
        view.face, "strip", Along(Side::Bottom, CARD_NOTE_HEIGHT, {GAP / 2, 0, GAP / 2, GAP / 2}));
    return AddLabel(strip, "note", "", CAPTION.Plain(palette::WHITE));
}

void AddSceneMenu(Panel& panel) {
    SceneObject& menu = AddMenu(panel.Object(), "SceneMenu");
    panel.sceneSelectionMenu = menu;
    OnClick(AddBackButton(menu), [&panel] {
        // Takes back the SetModsPanel(false) of the select button. The mode menu's back button
        // needs no such call, as it returns to the roads, where the panel stays off.
        panel.SetModsPanel(true);
        OpenCars(panel);
    });

    SceneObject& grid = AddCardGrid(menu);
    for (std::size_t index = 0; index < std::size(SCENE_CARDS); ++index) {
        // The index is captured by value because the loop is over when the card is clicked. Card
        // 1, NIGHT, selects "HighwayNight" and carries the note about the neon city.
        AddChoiceCard(grid, SCENE_CARDS[index], [&panel, index] {
            panel.SelectScene(HIGHWAY_SCENES[index].name);
            Open(panel, &Panel::modsSelectionMenu, "Choose A Mode");
        }).text = SCENE_NOTES[index];
    }
}

void AddModeMenu(Panel& panel) {
    SceneObject& menu = AddMenu(panel.Object(), "ModeMenu");
    panel.modsSelectionMenu = menu;
    OnClick(AddBackButton(menu), [&panel] { OpenScenes(panel); });

    SceneObject& grid = AddCardGrid(menu);
    // Pointers to the panel's fields in the order of MODE_CARDS, so that the loop can fill them by
    // index: mode 2, TIME ATTACK, fills `bestScoreTimeLeft`. A new mode needs an entry here too,
    // or the loop reads past the end.
    const std::array bestScores{&panel.bestScoreOneWay, &panel.bestScoreTwoWay,
                                &panel.bestScoreTimeLeft, &panel.bestScoreBomb};
    for (int mode = 0; mode < std::ssize(MODE_CARDS); ++mode) {
        *bestScores[mode] = AddChoiceCard(grid, MODE_CARDS[mode], [&panel, mode] {
            // The mode has to be chosen before the race starts, since the run reads it on its
            // first frame.
            panel.SelectMode(mode);
            panel.StartRace();
            // The loading screen opens only if StartRace has left a loading operation behind;
            // otherwise the player stays on the mode menu.
            if (panel.MainMenuManager().async != nullptr) {
                panel.EnableMenu(*panel.loadingScreen);
            }
        });
    }
}

void AddShopMenu(Panel& panel) {
    SceneObject& menu = AddMenu(panel.Object(), "Shop");
    panel.customizationSelectionMenu = menu;

    const ButtonView back = AddBackButton(menu);
    auto& exit = back.button.Object().Add<showroom::Vexar_UI_CustomizationBackButton>();
    // Copies the handle now and not at the click, so the home menu must already have been built.
    exit.mainMenuPanel = panel.mainMenu;
    OnClick(back, [&exit] { exit.OnClick(); });

    AddShop(menu, panel);
}

/// Stops and starts the camera's slow circling; a drag turns it either way.
void AddTurntableButton(SceneObject& parent, showroom::Vexar_Camera_Showroom& camera) {
    const ButtonView view = AddButton(parent, "turntableButton", Tone::Navy, TurntableSpot());
    auto& toggle = view.button.Object().Add<ui::ToggleButton>();
    toggle.button = view.button;
    toggle.activeState = AddImage(view.body, "turning", SkinSprite("button", Tone::Blue)).Object();
    // First among its siblings, the blue image is drawn behind the face and cannot cover the
    // icons.
    toggle.activeState->SetSiblingIndex(0);
    // Left empty on purpose: without the blue image the button's own navy body shows.
    toggle.inactiveState = AddGroup(view.body, "still");
    toggle.activeIcon = AddIcon(view.face, "pauseIcon", "icons/pause_white", Fill(ICON_ROOM));
    toggle.inActiveIcon = AddIcon(view.face, "playIcon", "icons/play_white", Fill(ICON_ROOM));

    // Brings the button in line with the camera before the handler is subscribed, so that setting
    // the first state does not turn back into a command to the camera.
    toggle.ChangeState(camera.orbitingNow);
    toggle.OnStateChanged.Subscribe(
        &camera, [&camera](bool isTurning) { camera.ToggleAutoRotation(isTurning); });
}

void AddLoadingScreen(Panel& panel) {
    SceneObject& screen = AddGroup(panel.Object(), "LoadingScreen");
    AddShade(screen, "shade");
    SceneObject& column = AddColumn(screen, "column").Object();
    AddInlineLabel(column, "label", "LOADING", TITLE);

    panel.loadingBar =
        AddMeter(column, "loadingBar", Tone::Gold, Sized({WIDE_BUTTON_SIZE.x, BAR_HEIGHT}));
    panel.loadingScreen = screen;
}

} // namespace

void AddMainMenu(showroom::Vexar_Camera_Showroom& camera) {
    SceneObject& canvas = AddShowroomScreen("ShowroomCanvas");
    // Added before the panel and so beneath it: buttons get a touch first, and a drag on the free
    // area turns the camera.
    AddAt<showroom::Vexar_UI_MobileDrag>(canvas, "dragArea", WholeWindow()).showroomCamera = camera;

    auto& panel = AddAt<Panel>(canvas, "panel");
    AddHeader(panel);
    AddTurntableButton(panel.Object(), camera);
    AddHomeMenu(panel);
    AddCarMenu(panel);
    AddSceneMenu(panel);
    AddModeMenu(panel);
    AddShopMenu(panel);
    // Built after the menus it has to cover, as later siblings are drawn on top; the loading
    // screen follows for the same reason.
    AddWelcomeMenu(panel);
    AddLoadingScreen(panel);
    panel.optionsMenu = AddOptionsMenu(panel.Object(), [&panel] { OpenMainMenu(panel); });

    // Put on the canvas after the panel, so that a message shows above whichever menu is open.
    AddToast(canvas);
}

} // namespace demos
