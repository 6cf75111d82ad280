/*
 * Builds one canvas with everything for moving between the demo scenes, and hands its parts to a
 * Drovik_DemoAIO component on that canvas. Each scene button carries a Drovik_UI_SceneSelector
 * holding its target, so no click handler is written here. The menu, the credits, the back button
 * and the loading shade are siblings, which lets the component treat each apart.
 */
#include "demos/vehicle/SceneSwitcher.h"

#include "content/theme/Theme.h"
#include "vehicle/ui/Drovik_DemoAIO.h"
#include "vehicle/ui/KitLabels.h"

namespace demos {
namespace {

using namespace content;
using vehicle::DemoScene;

// Four entries of 130 take 520 of this and leave 120 for spacing. A fifth would need 650 and no
// longer fit.
constexpr float MENU_HEIGHT = 640;
constexpr float CREDITS_HEIGHT = 170;
constexpr Vec2 ENTRY_SIZE{640, 130};

void LeadTo(const ButtonView& view, DemoScene scene) {
    view.button.Object().Add<vehicle::Drovik_UI_SceneSelector>().demoScene = scene;
}

SceneObject& AddMenu(SceneObject& canvas) {
    SceneObject& menu = AddGroup(canvas, "content");
    AddRibbon(menu, "VEHICLE KIT", Tone::Blue,
              At(anchor::TOP, {0, -MARGIN}, {FRAME_WIDTH, RIBBON_HEIGHT}));

    // The bottom inset equals the height of the credits label, so the list ends where that begins.
    const Spot spot = Along(Side::Bottom, MENU_HEIGHT, {.bottom = CREDITS_HEIGHT});
    SceneObject& list = AddColumn(menu, "list", spot).Object();
    const auto add = [&](const char* name, const char* title, Tone tone, DemoScene scene) {
        LeadTo(AddTextButton(list, name, title, tone, Sized(ENTRY_SIZE)), scene);
    };
    add("yardButton", "THE YARD", Tone::Gold, DemoScene::City);
    add("workshopButton", "WORKSHOP", Tone::Blue, DemoScene::BlankCustomization);
    add("teleportersButton", "TELEPORTERS", Tone::Blue, DemoScene::Transport);
    add("openGroundButton", "OPEN GROUND", Tone::Blue, DemoScene::Blank);
    return menu;
}

} // namespace

void AddSceneSwitcher() {
    SceneObject& canvas = AddScreen("SceneSwitcher", order::TUTORIAL_SHADE);
    auto& switcher = canvas.Add<vehicle::Drovik_DemoAIO>();
    switcher.content = AddMenu(canvas);

    switcher.credits =
        AddLabel(canvas, "credits", "", CAPTION, Along(Side::Bottom, CREDITS_HEIGHT)).Object();
    switcher.credits->Add<vehicle::Drovik_UI_CreditsText>();

    const ButtonView back =
        AddIconButton(canvas, "back", "icons/home", Tone::Blue,
                      At(anchor::TOP_LEFT, {MARGIN, -MARGIN}, ICON_BUTTON_SIZE));
    LeadTo(back, DemoScene::AIO);
    switcher.back = back.button.Object();

    switcher.loading = AddShade(canvas, "loading").Object();
    AddLabel(*switcher.loading, "label", "LOADING", TITLE);
}

} // namespace demos
