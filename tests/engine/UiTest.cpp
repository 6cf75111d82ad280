/*
 * Sends input events to widgets on a canvas and checks clicks, values, positions and the
 * inspector's report. Events are posted to the run's Input and take effect when a frame runs,
 * which Finger does after each event. Buttons made by AddButton write their names into one list,
 * which shows who got a touch and in what order. Finger positions are window pixels with y
 * downwards, while rectangles use canvas units with y upwards, so a drag of 15 pixels up moves
 * content by 30 units. Layouts and rectangles are up to date when read, without a frame in
 * between.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasFrame.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiInspector.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Action = input_events::Finger::Action;

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "at " << arg.x << ", " << arg.y;
    return glm::distance(arg, Vec2(x, y)) < 0.01F;
}

/// In the default window a canvas unit is half a pixel, and the canvas's centre is at (270, 480).
class Ui : public testing::Test {
protected:
    void Finger(Action action, Vec2 pixel) {
        input.Post(input_events::Finger{action, pixel});
        runtime.RunFrame(1.0 / 60);
    }

    // Takes two frames, one for the press and one for the release.
    void Tap(Vec2 pixel) {
        Finger(Action::Down, pixel);
        Finger(Action::Up, pixel);
    }

    /// 200 units square; notes its clicks.
    Button& AddButton(SceneObject& parent, const std::string& name, Vec2 offset = {}) {
        auto& button = AddUi<Button>(parent, name);
        button.Rect().Place(anchor::CENTER, offset, {200, 200});
        // The button owns the subscription, so it ends with the button. The name is copied because
        // the caller's string may be gone by the time of a click.
        button.onClick.Subscribe(&button, [this, name] { clicks.push_back(name); });
        return button;
    }

    /// 400 high, on a column of ten buttons.
    ScrollView& AddList() {
        auto& view = AddUi<ScrollView>(canvas, "view");
        view.Rect().Place(anchor::CENTER, {}, {200, 400});

        auto& column = AddUi<ColumnLayout>(view.Object(), "content");
        // The column grows to its ten buttons, 2000 units, which leaves 2000 - 400 = 1600 to
        // scroll.
        column.fitHeight = true;
        view.content = column.Rect().Dock(Side::Top, 0);
        for (int i = 0; i < 10; ++i) {
            AddButton(column.Object(), "row" + std::to_string(i));
        }
        return view;
    }

    static std::vector<std::string> ControlPaths() {
        std::vector<std::string> paths;
        for (const auto& control : InspectUi().controls) {
            paths.push_back(control.path);
        }
        return paths;
    }

    // Comes first so that the run exists before the input and the canvas are fetched from it.
    Runtime runtime;
    Input& input = PerRun<Input>();
    SceneObject& canvas = CreateCanvas("Canvas").Object();
    std::vector<std::string> clicks;
};

TEST_F(Ui, PressesShorterThanAFrameAreEachSeen) {
    AddButton(canvas, "button");
    input.Post(input_events::Key{"Left Shift", true});
    input.Post(input_events::Key{"Left Shift", false});
    input.Post(input_events::MouseMove{{270, 470}});
    // Two full clicks, queued before any frame has run.
    for (const bool down : {true, false, true, false}) {
        input.Post(input_events::MousePress{MouseButton::Left, down});
    }

    runtime.RunFrame(0.02);
    // A release posted with its press is held back to the next frame, or the key would never be
    // seen as pressed. Key names match in any case.
    EXPECT_TRUE(input.WasKeyPressed("left shift"));

    runtime.RunFrame(0.02);
    EXPECT_TRUE(input.WasKeyReleased("Left Shift"));
    EXPECT_TRUE(input.WasMousePressed());
    // Touches count y from the bottom of the 960 pixel window, so the mouse at 470 from the top is
    // at 490.
    EXPECT_THAT(input.Touches()[0].position, IsAt(270, 490));

    runtime.RunFor(0.1);
    EXPECT_THAT(clicks, ElementsAre("button", "button"));
    EXPECT_FALSE(IsPointerOverUi()) << "a mouse that only hovers must not keep the car held";
}

TEST_F(Ui, LosingFocusReleasesEverythingWithoutAClick) {
    const Button& button = AddButton(canvas, "button");
    input.Post(input_events::Key{"W", true});
    Finger(Action::Down, {270, 480});

    // Stands for no key or finger in particular: it lets go of the key, the pointer and the
    // button, and the button must not take that for a click.
    input.Post(input_events::Interruption{});
    runtime.RunFor(0.1);

    EXPECT_FALSE(input.IsKeyHeld("W") || input.IsMouseHeld() || button.IsPressed());
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(Ui, EveryWindowShapeShowsTheWholeCanvasAndIsCoveredByABackdrop) {
    RectTransform& corner = AddRect(canvas, "corner").Place(anchor::TOP_RIGHT, {}, {10, 10});
    RectTransform& panel = AddRect(canvas, "panel").Place(anchor::LEFT, {30, 70}, {100, 100});
    // Covers the window although its parent is a small panel away from the centre.
    RectTransform& backdrop = AddRect(panel.Object(), "backdrop").CoverWindow();

    const struct {
        Screen screen;
        float notch;
        Vec2 corner;
    } cases[] = {
        {{540, 960}, 0, {540, 960}},
        {{540, 1260}, 60, {540, 1200}},
        {{720, 960}, 0, {630, 960}},
        {{1920, 1080}, 0, {1263.75F, 1080}},
    };
    for (const auto& [screen, notch, expected] : cases) {
        PerRun<Screen>() = screen;
        PerRun<SafeArea>().insets.top = notch;
        const CanvasFrame frame = CanvasFrame::Current();

        EXPECT_THAT(frame.ToPixels(corner.WorldPosition()), IsAt(expected.x, expected.y));
        EXPECT_THAT(frame.ToPixels(backdrop.WorldRect().min), IsAt(0, 0));
        EXPECT_THAT(frame.ToPixels(backdrop.WorldRect().max), IsAt(screen.width, screen.height));
    }
}

TEST_F(Ui, ARectangleAndItsObjectMoveTogether) {
    // The insets are left, top, right and bottom. On a canvas from -540 to 540 that gives x from
    // -520 to 500, and y from -960 + 10 up by the height of 100.
    RectTransform& bar = AddRect(canvas, "bar").Dock(Side::Bottom, 100, {20, 0, 40, 10});
    EXPECT_THAT(bar.WorldRect().min, IsAt(-520, -950));
    EXPECT_THAT(bar.WorldRect().max, IsAt(500, -850));

    RectTransform& icon = AddRect(bar.Object(), "icon").Place(anchor::LEFT, {5, 0}, {50, 50});
    // Moves the reference point and not the rectangle: the left edge stays at -520 + 5, and the
    // centre is 25 further on.
    icon.SetPivot(anchor::CENTER);
    EXPECT_THAT(icon.WorldPosition(), IsAt(-490, -900));

    icon.Object().SetPosition({-480, -900, 0});
    // Measured from the anchor at the bar's left edge: -480 + 520.
    EXPECT_THAT(icon.AnchoredPosition(), IsAt(40, 0));

    icon.Object().SetParent(&canvas, Keep::WorldPose);
    EXPECT_THAT(icon.WorldPosition(), IsAt(-480, -900));

    // On the canvas the icon's anchored position was -480 + 540 = 60 and -900, and keeping the
    // local pose carries these numbers over to the bar.
    icon.Object().SetParent(&bar.Object(), Keep::LocalPose);
    EXPECT_THAT(icon.AnchoredPosition(), IsAt(60, -900));
}

TEST_F(Ui, LayoutsPlaceActiveChildrenAndFitThem) {
    auto& row = AddUi<RowLayout>(canvas, "row");
    row.Rect().Place(anchor::CENTER, {}, {0, 100});
    row.spacing = 10;
    row.padding = Insets::All(5);
    row.fitWidth = true;
    RectTransform& icon = AddRect(row.Object(), "icon").SetSize({40, 40});
    // Far wider than the rest, so the sizes below would show it at once if inactive children were
    // counted.
    AddRect(row.Object(), "hidden").SetSize({500, 40}).Object().SetActive(false);

    auto& grid = AddUi<GridLayout>(row.Object(), "grid");
    grid.cellSize = {30, 20};
    grid.spacing = {10, 10};
    grid.columns = 2;
    grid.fitWidth = true;
    grid.fitHeight = true;
    AddRect(grid.Object(), "first");
    AddRect(grid.Object(), "second");
    RectTransform& third = AddRect(grid.Object(), "third");

    // The row starts at -65, and padding, icon and spacing put the grid at -65 + 5 + 40 + 10 =
    // -10. Two rows of 20 with 10 between make it 50 high, so the third cell, first in the second
    // row, starts at -25.
    EXPECT_THAT(third.WorldRect().min, IsAt(-10, -25));
    EXPECT_THAT(icon.WorldPosition(), IsAt(-40, 0));
    // Padding, icon, spacing and a grid of 30 + 10 + 30: 5 + 40 + 10 + 70 + 5.
    EXPECT_THAT(row.Rect().Size(), IsAt(130, 100));
}

TEST_F(Ui, AClickNeedsThePressAndTheReleaseOnTheButton) {
    Button& button = AddButton(canvas, "button");
    std::vector<bool> dips;
    button.onPressedChanged.Subscribe(&button, [&](bool isPressed) { dips.push_back(isPressed); });

    Finger(Action::Down, {270, 480});
    EXPECT_TRUE(IsPointerOverUi());
    Finger(Action::Move, {10, 10});
    EXPECT_FALSE(IsPointerOverUi());
    Finger(Action::Up, {10, 10});

    // A press that began elsewhere neither clicks nor dips the button it is released on.
    Finger(Action::Down, {10, 10});
    Finger(Action::Up, {270, 480});

    button.SetInteractable(false);
    Tap({270, 480});
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_THAT(dips, ElementsAre(true, false));

    button.SetInteractable(true);
    // Subscribed after the listener that notes the click, so the name is written before the button
    // goes, and the event has to survive losing its owner during the call.
    button.onClick.Subscribe(&button, [&] { button.Object().DestroyNow(); });
    Tap({270, 480});
    EXPECT_THAT(clicks, ElementsAre("button"));
    EXPECT_TRUE(IsPointerOverUi()) << "the touch that closed it must not reach the game";
}

TEST_F(Ui, TheTopmostThingThatStopsTouchesGetsThem) {
    Canvas& popups = CreateCanvas("Popups", 1);
    AddButton(popups.Object(), "popup");
    AddButton(canvas, "earlier");
    auto& group = AddButton(canvas, "later").Object().Add<CanvasGroup>();
    auto& cover = AddUi<Image>(canvas, "cover");

    Tap({270, 480});
    popups.SetEnabled(false);
    Tap({270, 480});
    // Switches the button off but still stops the touch, so this tap reaches nobody. Only with
    // blocksTouches off does the next one fall through to the button behind.
    group.interactable = false;
    Tap({270, 480});
    group.blocksTouches = false;
    Tap({270, 480});
    // An image lets touches through unless told otherwise, which is why the cover did not matter
    // until now.
    cover.blocksTouches = true;
    Tap({270, 480});

    EXPECT_THAT(clicks, ElementsAre("popup", "later", "earlier"));
}

TEST_F(Ui, ASliderFollowsTheFingerWithinItsRange) {
    auto& slider = AddUi<Slider>(canvas, "slider");
    slider.Rect().Place(anchor::CENTER, {}, {400, 60});
    slider.fill = AddRect(slider.Object(), "fill");
    slider.SetRange(0, 100);

    // The slider is 200 pixels wide from 170 to 370, so 220 is a quarter of the way, and the fill
    // is a quarter of 400 units.
    Finger(Action::Down, {220, 480});
    EXPECT_FLOAT_EQ(slider.Value(), 25);
    EXPECT_THAT(slider.fill->Size(), IsAt(100, 60));

    // Off the slider both to the right and above: the drag still counts, and the value stops at
    // the end of the range.
    Finger(Action::Move, {539, 100});
    EXPECT_FLOAT_EQ(slider.Value(), 100);
}

TEST_F(Ui, AFlingCancelsThePressGlidesOnAndRestsAtTheEnd) {
    ScrollView& view = AddList();
    EXPECT_THAT(ControlPaths(), ElementsAre("row0", "row1"));

    Finger(Action::Down, {270, 560});
    for (int step = 1; step <= 4; ++step) {
        Finger(Action::Move, {270, 560 - step * 15});
    }
    // Four moves of 15 pixels make 60, or 120 units.
    EXPECT_THAT(view.content->AnchoredPosition(), IsAt(0, 120));

    Finger(Action::Up, {270, 485});
    runtime.RunFor(3);
    EXPECT_GT(view.content->AnchoredPosition().y, 400);
    EXPECT_THAT(clicks, IsEmpty());

    view.SetVerticalPosition(0);
    Finger(Action::Down, {270, 560});
    Finger(Action::Move, {270, 500});
    Finger(Action::Move, {270, 300});
    Finger(Action::Up, {270, 300});
    // A fast fling may overshoot the end at 1600; it comes back to rest there afterwards.
    EXPECT_GT(view.content->AnchoredPosition().y, 1600);

    runtime.RunFor(2);
    EXPECT_THAT(view.content->AnchoredPosition(), IsAt(0, 1600));
    Tap({270, 560});
    // This pixel is above the view, where a row scrolled out of sight lies, and a clipped row must
    // not take the tap.
    Tap({270, 300});
    EXPECT_THAT(clicks, ElementsAre("row9"));
}

TEST_F(Ui, ADropdownOpensAboveAllAndTakesAChoice) {
    auto& dropdown = AddUi<Dropdown>(canvas, "gearbox");
    dropdown.Rect().Place(anchor::CENTER, {}, {300, 80});
    dropdown.options = {"auto", "manual"};
    dropdown.addItem = [this](SceneObject& list, const std::string& option, bool) -> Button& {
        return AddButton(list, option);
    };
    AddButton(canvas, "below", {0, -200});

    // The open list covers everything else, so neither the dropdown nor the button below is
    // reported as touchable until it closes.
    Tap({270, 480});
    EXPECT_THAT(ControlPaths(),
                ElementsAre("gearbox/dismissButton", "gearbox/auto", "gearbox/manual"));

    Tap(InspectUi().controls.back().point);
    EXPECT_EQ(dropdown.Value(), 1);
    EXPECT_THAT(ControlPaths(), ElementsAre("gearbox", "below"));
}

TEST_F(Ui, ATextInputTakesTypingUntilATouchElsewhere) {
    auto& field = AddUi<TextInput>(canvas, "field");
    field.Rect().Place(anchor::CENTER, {}, {300, 80});
    field.label = AddUi<Text>(field.Object(), "label");

    Tap({270, 480});
    // Backspace removes the whole last character, here one of three bytes in UTF-8.
    input.Post(input_events::Typing{"gé€"});
    input.Post(input_events::Key{"Backspace", true});
    Tap({10, 10});
    // Typed after the touch outside has taken the focus away, so it is dropped.
    input.Post(input_events::Typing{"late"});
    runtime.RunFor(0.1);

    EXPECT_EQ(field.Value(), "gé");
    EXPECT_EQ(field.label->text, "gé");
}

TEST_F(Ui, TheInspectorNamesWhatCanBeTouchedAndRead) {
    SceneObject& panel = AddRect(AddRect(canvas, "Shop").Object(), "panel").Object();
    for (const float y : {600.0F, 300.0F, 0.0F}) {
        Button& button = AddButton(AddRect(panel, "Card").Object(), "buyButton", {0, y});
        AddUi<Text>(button.Object(), "price").text = "<size=35>+5</size> a<b";
    }
    // Of the three cards one is inactive, one fully transparent and disabled, and just the last
    // may be reported. Its index still counts the hidden ones.
    panel.Child(0).SetActive(false);
    panel.Child(1).Add<CanvasGroup>().alpha = 0;
    panel.Child(1).Child(0).Require<Button>().SetInteractable(false);

    auto& cover = AddUi<Image>(canvas, "cover");
    // Hides the button's centre and leaves only the strip from 70 to 100 free, so the reported
    // point has to be one where a tap really arrives.
    cover.Rect().Place(anchor::CENTER, {-30, 0}, {200, 200});
    cover.blocksTouches = true;

    const UiReport report = InspectUi();
    ASSERT_THAT(ControlPaths(), ElementsAre("Shop/Card[3]/buyButton"));
    ASSERT_EQ(report.texts.size(), 1U);
    EXPECT_EQ(report.texts[0].path, "Shop/Card[3]/buyButton/price");
    // Known tags are stripped, but a lone "<" is text and stays.
    EXPECT_EQ(report.texts[0].text, "+5 a<b");

    Tap(report.controls[0].point);
    EXPECT_THAT(clicks, ElementsAre("buyButton"));
}

TEST_F(Ui, TextWrapsAtBlanksAndShrinksRatherThanSplitAWord) {
    const struct {
        const char* text;
        bool wrap;
        // At 0 the text keeps its size and a word too long for the box is split; above 0 it may
        // shrink down to this size to avoid that.
        float minSize;
        int lines;
        bool shrinks;
    } cases[] = {
        {"GO", true, 10, 1, false},
        {"GO\n\nON", false, 0, 3, false},
        {"NEXT BEST RACE", true, 0, 3, false},
        {"NEXT BEST RACE", false, 10, 1, true},
        {"CHAMPIONSHIP", true, 0, 2, false},
        {"CHAMPIONSHIP", true, 10, 1, true},
    };
    for (const auto& [text, wrap, minSize, lines, shrinks] : cases) {
        SCOPED_TRACE(text);
        TextLayout layout;
        layout.Update(text, {.size = 40, .minSize = minSize, .wrap = wrap}, {200, 200});

        EXPECT_EQ(layout.LineCount(), lines);
        EXPECT_EQ(layout.FontSize() < 40, shrinks);
        EXPECT_LE(layout.Extent().x, 200.1F);
        // Shrunk text must nearly fill the 200 units, so it is made no smaller than needed.
        EXPECT_GT(layout.Extent().x, shrinks ? 195 : 0);
    }
}

TEST_F(Ui, TextIsShapedInEveryScriptAndDirection) {
    TextLayout layout;
    for (const char* text : {"مرحبا 12", "שלום ok", "สวัสดี", "नमस्ते", "Привет ●"}) {
        layout.Update(text, {}, {1000, 100});
        for (const PlacedGlyph& glyph : layout.Glyphs()) {
            // Glyph 0 is what a font shows for a character it lacks.
            EXPECT_NE(glyph.id.index, 0U) << text;
        }
    }

    layout.Update("אב <color=#ff0000><size=50%>12", {}, {1000, 100});
    std::vector<std::size_t> leftToRight;
    for (const PlacedGlyph& glyph : layout.Glyphs()) {
        leftToRight.push_back(glyph.character);
    }
    // The Hebrew start makes the line run right to left, while the digits keep their own order at
    // its left end. Positions count characters without the tags, so "1" is 3 and the first letter,
    // far right, is 0.
    EXPECT_THAT(leftToRight, ElementsAre(3, 4, 2, 1, 0));
    EXPECT_EQ(layout.Glyphs()[0].color, Color::Hex(0xFF0000));
    EXPECT_FLOAT_EQ(layout.Glyphs()[0].size, layout.Glyphs()[4].size / 2);
}

} // namespace
} // namespace engine
