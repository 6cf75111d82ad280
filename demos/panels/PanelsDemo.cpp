/*
 * Registers one scene, in which two buttons page through a stack of sample panels. SetUpPanelsDemo
 * only hands the engine a builder; that builder makes the canvas, the browser and PANEL_COUNT
 * hidden panels, then wires the buttons to the browser's own methods. The browser is given the
 * caption label and the group that holds the panels.
 */
#include "demos/panels/PanelsDemo.h"

#include "app/ProjectContext.h"
#include "content/theme/Theme.h"
#include "engine/scene/SceneLoader.h"
#include "retired/panels/PanelBehaviours.h"

namespace demos {
namespace {

using namespace content;
namespace Yarbel = retired::Yarbel;

constexpr Vec2 PANEL_SIZE{FRAME_WIDTH, 1200};
constexpr Vec2 PICTURE_SIZE{640, 400};
constexpr Vec2 ENTRY_SIZE{720, 480};
constexpr const char* CARS[] = {"pebble", "dart", "rancher", "bandit", "flurry", "regent", "talon"};
constexpr Tone TONES[] = {Tone::Green, Tone::Blue, Tone::Gold, Tone::Purple, Tone::Red};

/// A plain button, since the theme's own dip and click are what HoverButton stands in for.
engine::Button& AddHoverButton(SceneObject& parent, std::string name, std::string text,
                               const Spot& spot) {
    SceneObject& object =
        AddImage(parent, std::move(name), SkinSprite("button", Tone::Blue), spot).Object();
    AddLabel(object, "label", std::move(text), HEADING);

    // The hover sound has an audio source of its own on the button's object. The button is
    // returned so that the caller can subscribe to its click.
    auto& hover = object.Add<Yarbel::HoverButton>();
    hover.hoverSound = object.Add<engine::AudioSource>();
    hover.hoverSound->clip = "indicator_on";
    return object.Add<engine::Button>();
}

void AddFoldingEntry(SceneObject& parent, const std::string& car) {
    engine::Image& ground =
        AddImage(parent, "entry", "skin/well", At(anchor::BOTTOM, {}, ENTRY_SIZE));
    SceneObject& entry = ground.Object();
    // The entry starts folded: its ground, its column and both texts are off, which leaves the
    // head button as the one part that shows.
    ground.SetEnabled(false);

    auto& column = entry.Add<engine::ColumnLayout>();
    column.spacing = GAP;
    column.SetEnabled(false);

    engine::Button& head = AddHoverButton(entry, "SetHeight", "DETAILS", Sized(WIDE_BUTTON_SIZE));
    head.onClick.Subscribe(&head.Object().Add<Yarbel::SetHeight>(), &Yarbel::SetHeight::SetSize);
    AddInlineLabel(entry, "nameText", car, HEADING).Object().SetActive(false);
    AddInlineLabel(entry, "noteText", "A sample entry", LABEL).Object().SetActive(false);
}

void AddSamplePanel(SceneObject& panels, int index) {
    // Cars and tones wrap round separately, with 7 of one and 5 of the other: index 7 is pebble
    // again, but in gold instead of green.
    const std::string car = CARS[index % std::ssize(CARS)];
    SceneObject& panel = AddGroup(panels, fmt::format("Panel {}", index + 1));
    const FrameView frame = AddFrame(panel, "SAMPLE", PANEL_SIZE, TONES[index % std::ssize(TONES)]);

    AddIcon(frame.body, "picture", "cars/" + car, At(anchor::TOP, {}, PICTURE_SIZE));
    AddFoldingEntry(frame.body, car);
    panel.SetActive(false);
}

void BuildPanelsScene() {
    SceneObject& canvas = AddScreen("PanelsCanvas");
    AddImage(canvas, "backdrop", "brand/landscape", WholeWindow());

    auto& browser = canvas.Add<Yarbel::GameManager>();
    browser.panelUGUI =
        AddLabel(canvas, "panelUGUI", "", TITLE, At(anchor::TOP, {0, -MARGIN}, WIDE_BUTTON_SIZE));
    // Set before the loop, which reads the parent of the panels back through this field.
    browser.panels = AddGroup(canvas, "panels");
    for (int index = 0; index < Yarbel::GameManager::PANEL_COUNT; ++index) {
        AddSamplePanel(*browser.panels, index);
    }

    SceneObject& row =
        AddRow(canvas, "row", Along(Side::Bottom, BUTTON_SIZE.y, {0, 0, 0, MARGIN})).Object();
    AddHoverButton(row, "previousButton", "PREVIOUS", Sized(BUTTON_SIZE))
        .onClick.Subscribe(&browser, &Yarbel::GameManager::PreviousButton);
    AddHoverButton(row, "nextButton", "NEXT", Sized(BUTTON_SIZE))
        .onClick.Subscribe(&browser, &Yarbel::GameManager::NextButton);
}

} // namespace

void SetUpPanelsDemo() {
    engine::Scenes().BuildProject(app::BuildProjectContext);
    engine::Scenes().Add("Panels", BuildPanelsScene);
}

} // namespace demos
