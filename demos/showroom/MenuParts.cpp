/*
 * Builds the widgets shared by the showroom's menus and the run's screens, and the complete
 * options menu. The helpers take a parent object, add children to it and return references to what
 * they made, so a caller can go on filling the result. AddOptionsMenu creates one options manager
 * first; the row builders then store their markers, texts and sliders in the manager's handles and
 * subscribe clicks and slider changes that lead back to it. The menu stays switched off until a
 * caller shows it, and being enabled makes it ask the manager for a refresh.
 */
#include "demos/showroom/MenuParts.h"

#include "core/audio/SliderVisualValueUpdater.h"
#include "engine/ui/CanvasGroup.h"
#include "showroom/options/Vexar_UIOptionsManager.h"
#include "showroom/widgets/SmallWidgets.h"
#include "showroom/widgets/Vexar_UI_InfoDisplayer.h"

namespace demos {

using namespace content;
using Options = showroom::Vexar_UIOptionsManager;

namespace {

constexpr Vec2 OPTIONS_SIZE{FRAME_WIDTH, 1480};
constexpr float ROW_WIDTH = 840;
constexpr float CAPTION_HEIGHT = 56;
constexpr float CHOICE_HEIGHT = 120;
constexpr float SLIDER_WIDTH = 500;
constexpr Vec2 SWITCH_SIZE{220, 104};
// The slider's lowest and highest value, as x and y; the row starts at the highest, 600.
constexpr Vec2 DRAW_DISTANCES{100, 600};

constexpr Vec2 TOAST_SIZE{960, 150};
constexpr float TOAST_DROP = 420;

// The pointer to member says which handle of the manager receives this choice's marker, so one
// loop can fill different fields.
struct Choice {
    const char* name;
    const char* caption;
    engine::Handle<engine::Image> Options::*marker;
};

// The handlers are given nothing but the clicked button, so look at them before renaming an entry
// here or in QUALITIES.
constexpr Choice CONTROLLERS[] = {{"Touchscreen", "BUTTONS", &Options::touch},
                                  {"Accelerometer", "TILT", &Options::tilt},
                                  {"SteeringWheel", "WHEEL", &Options::steeringWheel}};
constexpr Choice QUALITIES[] = {{"Low", "LOW", &Options::low},
                                {"Med", "MED", &Options::med},
                                {"High", "HIGH", &Options::high},
                                {"Ultra", "ULTRA", &Options::ultra}};

/// Lights the whole button up while it is switched on.
engine::Image& AddMarker(const ButtonView& button, Tone tone) {
    engine::Image& marker = AddImage(button.body, "marker", SkinSprite("button", tone));
    // First among the body's children, so that the marker lies beneath the button's face instead
    // of over its caption.
    marker.Object().SetSiblingIndex(0);
    return marker;
}

// Makes one button per choice and wires it both ways: the marker goes into the manager, and a
// click calls `choose` with the button. For the "Med" entry, options.med gets the gold marker and
// a click runs SetQuality on that button.
void AddChoices(SceneObject& column, const char* title, std::span<const Choice> choices,
                Options& options, void (Options::*choose)(const engine::Button&) const) {
    SceneObject& row = AddChoiceRow(column, title);
    for (const auto& [name, caption, marker] : choices) {
        const ButtonView view = AddChoice(row, name, caption);
        options.*marker = AddMarker(view, Tone::Gold);
        // `button` is bound to the engine's button itself, not to the local `view`, which is gone
        // after each turn of the loop.
        OnClick(view, [&options, choose, &button = view.button] { (options.*choose)(button); });
    }
}

/// The options screen is built once and shown many times, and a choice may have been made
/// elsewhere since it was last shown.
class RefreshWhenShown final : public engine::Component {
public:
    // Must be set before the menu is first shown, since OnEnable uses it at once. AddOptionsMenu
    // adds this component to a menu that is already off and fills the handle straight away.
    engine::Handle<Options> options;

private:
    void OnEnable() override { options->RefreshOptions(); }
};

// The title gets what the control on the right leaves over: 840 - 500 = 340 units of width.
SceneObject& AddSettingRow(SceneObject& column, const char* title) {
    SceneObject& row = AddGroup(column, "row", Sized({ROW_WIDTH, CHOICE_HEIGHT}));
    AddLabel(row, "caption", title, LABEL.Colored(palette::MIST).Left(),
             Fill({0, 0, SLIDER_WIDTH, 0}));
    return row;
}

// Puts a slider at the right of a titled row. `apply` is a plain function pointer, so it can only
// be a static function that reads what it needs from the slider.
engine::Slider& AddSliderRow(SceneObject& column, std::string name, const char* title,
                             void (*apply)(const engine::Slider&), Vec2 range = {0, 1}) {
    SceneObject& row = AddSettingRow(column, title);
    engine::Slider& slider = AddSlider(row, std::move(name), Tone::Blue,
                                       At(anchor::RIGHT, {}, {SLIDER_WIDTH - GAP, SLIDER_HEIGHT}));
    slider.SetRange(range.x, range.y);
    // Range and starting value are set before the subscription below, so that building the row
    // does not call `apply` and overwrite a setting with the starting value.
    slider.SetValue(range.y);
    slider.onValueChanged.Subscribe(&slider, [apply, &slider] { apply(slider); });
    return slider;
}

struct SwitchView {
    engine::Image& marker;
    SceneObject& onText;
    SceneObject& offText;
};

/// Beside the title of the slider's row.
void ShowValue(engine::Slider& slider, std::string suffix) {
    // The slider must already sit in its row, because the label is added to the slider's parent.
    // It covers the same 340 units as the title; the title is aligned left and the value right, so
    // both must be short.
    engine::Text& label =
        AddLabel(*slider.Object().Parent(), "value", "", LABEL.Colored(palette::GOLD).Right(),
                 Fill({0, 0, SLIDER_WIDTH, 0}));
    auto& value = label.Object().Add<core::SliderVisualValueUpdater>();
    value.slider = slider;
    value.sliderValueText = label;
    value.suffix = std::move(suffix);
}

// The ON and OFF labels lie on the same spot of the button's face, and nothing here hides either
// of them. The caller passes both on, together with the marker, to whoever shows the current
// state.
SwitchView AddSwitchRow(SceneObject& column, std::string name, const char* title,
                        std::function<void()> toggle) {
    const ButtonView view = AddButton(AddSettingRow(column, title), std::move(name), Tone::Navy,
                                      At(anchor::RIGHT, {}, SWITCH_SIZE));
    OnClick(view, std::move(toggle));
    return {AddMarker(view, Tone::Green), AddLabel(view.face, "state", "ON", LABEL).Object(),
            AddLabel(view.face, "state", "OFF", LABEL).Object()};
}

void AddSwitches(SceneObject& column, Options& options) {
    const SwitchView shadows =
        AddSwitchRow(column, "shadows", "SHADOWS", [&options] { options.SetShadows(); });
    options.shadows = shadows.marker;
    options.shadowsOnText = shadows.onText;
    options.shadowsOffText = shadows.offText;

    const SwitchView effects =
        AddSwitchRow(column, "postProcessing", "EFFECTS", [&options] { options.SetPP(); });
    options.postProcessing = effects.marker;
    options.postProcessingOnText = effects.onText;
    options.postProcessingOffText = effects.offText;
}

} // namespace

SceneObject& AddShowroomScreen(std::string name) {
    SceneObject& screen = AddScreen(std::move(name));
    // The hook is given one button at a time and puts the sound component on that button's own
    // object.
    screen.Add<OwnButtonClick>().addClick = [](engine::Button& button) {
        button.Object().Add<showroom::Vexar_UI_ButtonSound>().UseDefaultClip();
    };
    return screen;
}

// The caption and the row are two separate children of the column, so a titled row takes 56 + 120
// units of its height plus the column's spacing. The returned object is the row, which is where
// AddChoice puts its buttons.
SceneObject& AddChoiceRow(SceneObject& column, const char* title) {
    AddLabel(column, "caption", title, LABEL.Colored(palette::MIST).Left(),
             Sized({ROW_WIDTH, CAPTION_HEIGHT}));
    auto& row = AddRow(column, "row", Sized({ROW_WIDTH, CHOICE_HEIGHT}));
    row.shareEqually = true;
    row.stretchAcross = true;
    return row.Object();
}

ButtonView AddChoice(SceneObject& row, std::string name, std::string caption) {
    return AddTextButton(row, std::move(name), std::move(caption), Tone::Navy, Sized(SWITCH_SIZE),
                         LABEL);
}

// The button is also named as the owner of the subscription, which ties the callback's life to it.
// Whatever `action` captures by reference has to live as long as the button does.
void OnClick(const ButtonView& view, std::function<void()> action) {
    view.button.onClick.Subscribe(&view.button, std::move(action));
}

// The caller fills the group while it is off and switches it on when it is wanted.
SceneObject& AddMenu(SceneObject& parent, std::string name) {
    SceneObject& menu = AddGroup(parent, std::move(name));
    menu.Add<engine::CanvasGroup>();
    menu.Add<showroom::Vexar_UI_CanvasGroupFader>();
    menu.SetActive(false);
    return menu;
}

// Nothing here hides the menu again: the close button only calls `close`, which has to do that.
SceneObject& AddOptionsMenu(SceneObject& parent, std::function<void()> close) {
    // Outside the menu, so that the stored volume holds before the menu is ever opened.
    auto& options = parent.AddChild("Vexar_UIOptionsManager").Add<Options>();

    SceneObject& menu = AddMenu(parent, "OptionsMenu");
    menu.Add<RefreshWhenShown>().options = options;
    AddShade(menu, "shade");
    const FrameView frame = AddFrame(menu, "OPTIONS", OPTIONS_SIZE);
    OnClick(AddCloseButton(frame.panel), std::move(close));

    SceneObject& column = AddColumn(frame.body, "column").Object();
    AddChoices(column, "STEERING", CONTROLLERS, options, &Options::SetControllerType);
    AddChoices(column, "QUALITY", QUALITIES, options, &Options::SetQuality);
    // The handle is assigned before ShowValue, which reads the slider back through it. The volume
    // sliders below keep the default range of 0 to 1.
    options.drawDistance =
        AddSliderRow(column, "drawDistance", "VIEW", Options::SetDrawDistance, DRAW_DISTANCES);
    ShowValue(*options.drawDistance, " m");
    AddSwitches(column, options);
    options.masterVolume = AddSliderRow(column, "masterVolume", "SOUND", Options::SetMasterVolume);
    options.musicVolume = AddSliderRow(column, "musicVolume", "MUSIC", Options::SetMusicVolume);

    engine::Text& credits = AddLabel(column, "credits", "", CAPTION.Plain(palette::SLATE),
                                     Sized({ROW_WIDTH, CAPTION_HEIGHT}));
    credits.Object().Add<showroom::Vexar_UI_CreditsText>().creditsText =
        "Made by the Milepost team";
    return menu;
}

void AddToast(SceneObject& canvas) {
    auto& toast = AddAt<showroom::Vexar_UI_InfoDisplayer>(canvas, "Toast");
    // Only the content is switched off. The displayer sits on the parent, which stays active, and
    // so can bring the content back.
    toast.content = AddImage(toast.Object(), "content", SkinSprite("tile", Tone::Purple),
                             At(anchor::TOP, {0, -TOAST_DROP}, TOAST_SIZE))
                        .Object();
    toast.content->Add<PopIn>();
    toast.content->SetActive(false);
    toast.descText =
        AddLabel(*toast.content, "descText", "", PARAGRAPH, Fill(Insets::Symmetric(MARGIN, GAP)));
}

} // namespace demos
