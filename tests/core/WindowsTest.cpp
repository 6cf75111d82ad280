/*
 * Checks a canvas that shows one window at a time, a roulette whose swinging indicator picks a
 * multiplier, and the centring of an item in a scroll list. The fixture gives each test a fresh
 * runtime and canvas, and RunFor advances time so that transitions and swings can play out before
 * the checks.
 */
#include <gmock/gmock.h>

#include "core/windows/RouletteView.h"
#include "core/windows/ScrollRectExtension.h"
#include "core/windows/UiBaseMainCanvas.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"

namespace core {
namespace {

using engine::AddRect;
using engine::AddUi;
using engine::SceneObject;
namespace anchor = engine::anchor;

// The number only makes distinct types, since the canvas looks windows up by type.
template <int>
struct Window final : UiWindow {
    void ResetState() override { ++resets; }

    [[nodiscard]] engine::CanvasGroup& Group() const {
        return Object().template Require<engine::CanvasGroup>();
    }

    int resets = 0;
};

class Windows : public testing::Test {
protected:
    // Must stay ahead of the canvas, which is created inside this runtime.
    engine::Runtime runtime;
    SceneObject& canvas = engine::CreateCanvas("Canvas").Object();
};

TEST_F(Windows, OneIsShownAtATimeEvenDuringAPause) {
    auto& hud = AddUi<Window<0>>(canvas, "Hud");
    auto& result = AddUi<Window<1>>(canvas, "Result");
    auto& windows = canvas.Add<UiBaseMainCanvas>();
    windows.FillContent();
    windows.defaultEnabled = hud;

    runtime.RunFor(0.5);
    EXPECT_EQ(result.Group().alpha, 0);
    EXPECT_FALSE(result.Group().blocksTouches);

    // With game time stopped, the change of windows must still finish within the half second
    // below.
    engine::Time::SetScale(0);
    EXPECT_EQ(windows.Show<Window<1>>(), &result);
    // Showing the open window again returns it without a second reset. Window<2> was not added, so
    // it gives null.
    EXPECT_EQ(windows.Show<Window<1>>(), &result);
    EXPECT_EQ(windows.Show<Window<2>>(), nullptr);

    runtime.RunFor(0.5);
    EXPECT_EQ(result.resets, 1);
    EXPECT_EQ(result.Group().alpha, 1);
    EXPECT_EQ(hud.Group().alpha, 0);
    EXPECT_FALSE(hud.Group().interactable);
}

TEST_F(Windows, RouletteSwingsOverEveryCellAndPaysTheOneShown) {
    auto& roulette = canvas.Add<RouletteView>();
    for (const float value : {2.0F, 3.0F, 4.0F}) {
        auto& cell = AddUi<RouletteMultiplierElement>(canvas, "cell");
        // The cells are centred at x = -200, 0 and 200 and are 200 wide, so they meet without
        // gaps.
        cell.Rect().Place(anchor::CENTER, {(value - 3) * 200, 300}, {200, 100});
        cell.MultiplierValue = value;
        roulette.multipliers.emplace_back(cell);
    }

    roulette.indicatorGroup = AddRect(canvas, "group").Place(anchor::CENTER, {}, {});
    SceneObject& group = roulette.indicatorGroup->Object();
    // The half turn below lifts the tip onto the middle cell. At either limit it stands 300 *
    // sin(45°), about 212, to one side, over an outer cell.
    roulette.indicator = AddRect(group, "tip").Place(anchor::CENTER, {0, -300}, {});
    roulette.rotationMinMax = {135, 225};
    group.SetLocalRotation(engine::Euler(0, 0, 180));

    std::vector<float> shown;
    roulette.MultiplierValue.OnChanged.Subscribe(&runtime,
                                                 [&](float value) { shown.push_back(value); });
    roulette.StartRoulette();
    runtime.RunFor(0.7);

    EXPECT_EQ(roulette.StopRouletteAndGetMultiplier(), 4);
    // A further second adds no value to the list, so the swing has really stopped.
    runtime.RunFor(1);
    EXPECT_THAT(shown, testing::ElementsAre(3, 2, 3, 4));
}

TEST_F(Windows, CentringStopsAtTheEndsOfTheList) {
    auto& list = AddUi<engine::ScrollView>(canvas, "list");
    list.Rect().Place(anchor::CENTER, {}, {400, 100});
    list.content = AddRect(list.Object(), "content").Dock(engine::Side::Left, 1000);
    auto& item = AddRect(list.content->Object(), "item");

    // The content can travel 1000 - 400 = 600. The item at 450 has its centre at 500, which needs
    // -300. The one at 900 would need -750 and stops at -600, and the one at 0 would need +150 and
    // stops at 0.
    for (const auto& [itemX, contentX] : {std::pair{0, 0}, {450, -300}, {900, -600}}) {
        item.Place(anchor::LEFT, {itemX, 0}, {100, 100});
        EnsureCentered(list, item);
        EXPECT_NEAR(list.content->AnchoredPosition().x, contentX, 0.01F);
    }
}

} // namespace
} // namespace core
