/*
 * Builds the customization screen: a drag area over the whole window, a row of tabs, a page of
 * controls for each tab, and the RESET and DRIVE buttons. PAGES ties a tab to the function that
 * fills its page, and a tab's position among its siblings is also its page's. Tiles and sliders
 * get a component of the vehicle kit and the index, colour or field they stand for; the clicks
 * handled here are those on tabs, decal sides and DRIVE.
 */
#include "demos/vehicle/WorkshopPanel.h"

#include "content/theme/Theme.h"
#include "content/vehicle/CustomizerKit.h"
#include "engine/assets/EnumNames.h"
#include "vehicle/customization/Drovik_VehicleUpgrade_WheelManager.h"
#include "vehicle/ui/CustomizationButtons.h"
#include "vehicle/ui/Drovik_UIManager.h"
#include "vehicle/ui/OrbitDrags.h"

namespace demos {
namespace {

using namespace content;
using vehicle::DecalLocation;
using vehicle::Drovik_CustomizationData;
using vehicle::UpgradeClass;

constexpr float PANEL_HEIGHT = 740;
constexpr float TABS_HEIGHT = 130;
constexpr Vec2 CELL_SIZE{176, 176};
constexpr int COLUMNS = 5;
constexpr float SETTING_TITLE_WIDTH = 340;
constexpr Insets PICTURE_ROOM = Insets::All(GAP);

/// A tile with a picture, which is given the kit's button `T`.
template <class T>
T& AddChoice(SceneObject& page, std::string name, const std::string& sprite,
             engine::Color tint = palette::WHITE) {
    const ButtonView view = AddBareButton(page, std::move(name), Fill());
    AddTile(view.body, "tile", Tone::Navy, Fill());
    AddIcon(view.body, "picture", sprite, Fill(PICTURE_ROOM)).color = tint;
    // The component is added to the button's own object and returned, so the caller can set the
    // index or colour it stands for.
    return view.button.Object().Add<T>();
}

template <class T>
void AddRemover(SceneObject& page, const std::string& kind) {
    // The same component as on the other tiles of its kind, with NOTHING_CHOSEN in place of a list
    // position, for example on "spoiler_none".
    AddChoice<T>(page, kind + "_none", "icons/close").index = vehicle::NOTHING_CHOSEN;
}

void MakeGrid(SceneObject& page) {
    auto& grid = page.Add<engine::GridLayout>();
    grid.cellSize = CELL_SIZE;
    grid.spacing = Vec2(GAP);
    grid.columns = COLUMNS;
}

void FillPaints(SceneObject& page) {
    using Button = vehicle::Drovik_UI_Color;
    MakeGrid(page);
    // Walking the enum gives a newly added colour its tile without a change here.
    for (const Button::PickedColor color : engine::ENUM_VALUES<Button::PickedColor>) {
        AddChoice<Button>(page, std::string(engine::EnumName(color)), "skin/circle",
                          Button::ColorOf(color))
            .pickedColor = color;
    }
}

void FillWheels(SceneObject& page) {
    MakeGrid(page);
    int index = 0;
    for (const std::string& wheel : vehicle::Drovik_ChangableWheels::Instance().wheels) {
        // The wheel's name doubles as its sprite's, under "parts/". The post-increment hands out 0
        // first, so wheelIndex equals the position in the list.
        AddChoice<vehicle::Drovik_UI_Wheel>(page, wheel, "parts/" + wheel).wheelIndex = index++;
    }
}

void FillSpoilers(SceneObject& page) {
    MakeGrid(page);
    AddRemover<vehicle::Drovik_UI_Spoiler>(page, "spoiler");
    // The index counts positions in KIT_SPOILERS, not cells: the remover fills the first cell, so
    // index 0 sits in the second.
    for (int index = 0; index < std::ssize(KIT_SPOILERS); ++index) {
        const std::string name(KIT_SPOILERS[index]);
        AddChoice<vehicle::Drovik_UI_Spoiler>(page, name, "parts/" + name).index = index;
    }
}

void FillLights(SceneObject& page) {
    MakeGrid(page);
    AddRemover<vehicle::Drovik_UI_Neon>(page, "neon");
    for (int index = 0; index < std::ssize(KIT_NEONS); ++index) {
        AddChoice<vehicle::Drovik_UI_Neon>(page, fmt::format("neon_{}", index), "slots/neon_white",
                                           KIT_NEONS[index])
            .index = index;
    }

    AddRemover<vehicle::Drovik_UI_Siren>(page, "siren");
    AddChoice<vehicle::Drovik_UI_Siren>(page, "siren", "icons/shield");
}

/// The button of the side in use cannot be pressed, which also shows which it is.
void AddDecalSides(SceneObject& page) {
    using Side = vehicle::Drovik_UI_DecalSetLocation;
    const std::pair<const char*, DecalLocation> sides[] = {{"FRONT", DecalLocation::Front},
                                                           {"BACK", DecalLocation::Back},
                                                           {"LEFT", DecalLocation::Left},
                                                           {"RIGHT", DecalLocation::Right}};

    for (const auto& [title, location] : sides) {
        engine::Button& button =
            AddTextButton(page, title, title, Tone::Blue, Fill(), LABEL).button;
        button.Object().Add<Side>().location = location;
        button.SetInteractable(location != DecalLocation::Front);
        // page and button refer to scene objects, so capturing them by reference stays valid after
        // this function returns, for as long as those objects live.
        button.onClick.Subscribe(&page, [&page, &button] {
            // Searching for Side picks out the four side buttons and leaves the decal tiles on
            // this page alone. Pressing LEFT disables LEFT and enables FRONT, BACK and RIGHT.
            for (const Side* side : page.GetAllInChildren<Side>()) {
                auto& other = side->Object().Require<engine::Button>();
                other.SetInteractable(&other != &button);
            }
        });
    }
}

void FillDecals(SceneObject& page) {
    MakeGrid(page);
    AddRemover<vehicle::Drovik_UI_Decal>(page, "decal");
    for (int index = 0; index < std::ssize(KIT_DECALS); ++index) {
        // KIT_DECALS holds whole sprite names, so no "parts/" is put in front as for spoilers.
        AddChoice<vehicle::Drovik_UI_Decal>(page, fmt::format("decal_{}", index),
                                            std::string(KIT_DECALS[index]))
            .index = index;
    }

    AddDecalSides(page);
}

void FillUpgrades(SceneObject& page) {
    const std::tuple<const char*, const char*, UpgradeClass> upgrades[] = {
        {"ENGINE", "icons/engine", UpgradeClass::Engine},
        {"HANDLING", "icons/steering_wheel", UpgradeClass::Handling},
        {"BRAKES", "icons/brake", UpgradeClass::Brake},
        {"SPEED", "icons/speedometer", UpgradeClass::Speed},
        {"NITROUS", "icons/nitro", UpgradeClass::NOS},
    };

    MakeGrid(page);
    for (const auto& [title, icon, upgradeClass] : upgrades) {
        const ButtonView view = AddMenuButton(page, title, icon, title, Tone::Green, Fill());
        auto& upgrade = view.button.Object().Add<vehicle::Drovik_UI_Upgrade>();
        upgrade.upgradeClass = upgradeClass;
        // The component gets the badge's counter as its levelText; "0" is only the starting text.
        upgrade.levelText = AddBadge(view.body, "Level", "0", Tone::Gold).counter;
    }
}

void FillSetUp(SceneObject& page) {
    using Data = Drovik_CustomizationData;
    // A pointer to member names the field of Drovik_CustomizationData that a slider works on, so
    // one component type serves all four rows. The range holds the minimum in x and the maximum in
    // y: heights run from 0.12 to 0.35, cambers from -10 to 10.
    const struct {
        const char* name;
        const char* title;
        float Data::*setting;
        Vec2 range;
    } settings[] = {
        {"frontHeight", "Front height", &Data::suspensionDistanceFront, {0.12F, 0.35F}},
        {"rearHeight", "Rear height", &Data::suspensionDistanceRear, {0.12F, 0.35F}},
        {"frontCamber", "Front camber", &Data::cambersFront, {-10, 10}},
        {"rearCamber", "Rear camber", &Data::cambersRear, {-10, 10}},
    };

    // The rows below are created with a width of 0 and rely on this to reach across the page.
    page.Add<engine::ColumnLayout>().stretchAcross = true;
    for (const auto& [name, title, setting, range] : settings) {
        SceneObject& row = AddGroup(page, "row", Sized({0, SLIDER_HEIGHT}));
        AddLabel(row, "title", title, LABEL.Left(), Along(Side::Left, SETTING_TITLE_WIDTH));

        engine::Slider& slider =
            AddSlider(row, name, Tone::Blue, Fill({.left = SETTING_TITLE_WIDTH}));
        slider.SetRange(range.x, range.y);
        slider.Object().Add<vehicle::Drovik_UI_CustomizationSlider>().setting = setting;
    }
}

struct Page {
    const char* name;
    const char* icon;
    void (*fill)(SceneObject&);
};

// The order here is that of the tabs, and the first entry is the page open at the start.
constexpr Page PAGES[] = {
    {"paints", "slots/body_paint", FillPaints},  {"wheels", "slots/wheels", FillWheels},
    {"spoilers", "slots/spoiler", FillSpoilers}, {"decals", "slots/decals", FillDecals},
    {"lights", "slots/neon", FillLights},        {"upgrades", "icons/upgrade", FillUpgrades},
    {"setUp", "icons/wrench", FillSetUp},
};

/// The open page's tab cannot be pressed, which also shows which it is.
void OpenPage(const SceneObject& tabs, const SceneObject& pages, int open) {
    // Tabs and pages are matched by position alone, so both parents need the same number of
    // children in the same order, with nothing else added to either.
    for (int index = 0; index < pages.ChildCount(); ++index) {
        pages.Child(index).SetActive(index == open);
        tabs.Child(index).Require<engine::Button>().SetInteractable(index != open);
    }
}

void AddPages(SceneObject& inside) {
    SceneObject& tabs = AddRow(inside, "tabs", Along(Side::Top, TABS_HEIGHT)).Object();
    // The insets keep the pages clear of the tabs above and of the RESET and DRIVE buttons below.
    SceneObject& pages = AddGroup(inside, "pages", Fill({0, TABS_HEIGHT, 0, SMALL_BUTTON_SIZE.y}));

    for (const auto& [name, icon, fill] : PAGES) {
        // Read before the page is added, so the first page gets 0. It is captured by value, since
        // the variable ends with each turn of the loop.
        const int index = pages.ChildCount();
        fill(AddGroup(pages, name));
        AddIconButton(tabs, std::string(name) + "Tab", icon, Tone::Blue, Sized(ICON_BUTTON_SIZE))
            .button.onClick.Subscribe(&inside,
                                      [&tabs, &pages, index] { OpenPage(tabs, pages, index); });
    }
    // No page has been hidden until now; opening the first, paints, hides the other six.
    OpenPage(tabs, pages, 0);
}

} // namespace

SceneObject& AddWorkshopPanel(SceneObject& canvas, vehicle::Drovik_UIManager& manager) {
    SceneObject& root = AddGroup(canvas, "Workshop");
    AddAt<vehicle::Drovik_UI_MobileDrag>(root, "orbitArea", WholeWindow());

    SceneObject& panel =
        AddPanel(root, "panel", Along(Side::Bottom, PANEL_HEIGHT, Insets::All(GAP / 2)));
    SceneObject& inside = AddGroup(panel, "inside", Fill(Insets::All(2 * GAP)));
    AddPages(inside);

    AddTextButton(inside, "deleteButton", "RESET", Tone::Red,
                  At(anchor::BOTTOM_LEFT, {}, SMALL_BUTTON_SIZE))
        .button.Object()
        .Add<vehicle::Drovik_UI_DeleteCustomization>();
    AddTextButton(inside, "driveButton", "DRIVE", Tone::Gold,
                  At(anchor::BOTTOM_RIGHT, {}, SMALL_BUTTON_SIZE))
        .button.onClick.Subscribe(&manager, [&manager] { manager.CloseCustomization(); });
    return root;
}

} // namespace demos
