/*
 * Draws canvases into an offscreen window and checks the colours of single pixels. Each test
 * builds widgets on the fixture's canvas, calls Draw, which renders and copies the window into a
 * bitmap, and then looks up points with At. These points are in canvas units from the centre with
 * y upwards, two units to a pixel, so (0, 100) is pixel (270, 430). The bitmap does not follow
 * later changes; a test has to draw again to see them.
 */
#include <gmock/gmock.h>

#include "engine/assets/AssetFiles.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"

namespace engine {
namespace {

constexpr Color RED{1, 0, 0, 1};
constexpr Color GREEN{0, 1, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};

// Compares red, green and blue and ignores alpha. The tolerance of 0.03 is under 8 steps of 255.
MATCHER_P(LooksLike, color, "") {
    *result_listener << arg.ToHex();
    return glm::distance(Vec3(arg.r, arg.g, arg.b), Vec3(color.r, color.g, color.b)) < 0.03F;
}

class UiDrawing : public testing::Test {
protected:
    UiDrawing() {
        AddUi<Image>(canvas, "backdrop").color = BLACK;

        // The first frame has a draw of its own, which only prepares a shader.
        Draw();
    }

    static Image& AddSquare(SceneObject& parent, Color color, Vec2 offset = {}, float side = 200) {
        auto& square = AddUi<Image>(parent, "square");
        square.Rect().Place(anchor::CENTER, offset, {side, side});
        square.color = color;
        return square;
    }

    void Draw() {
        window.Device().BeginFrame();
        renderer.DrawCanvases(window.Device());
        picture = window.ReadPixels();
    }

    /// At a point of the canvas.
    [[nodiscard]] Color At(int x, int y) const { return picture.At(270 + x / 2, 480 - y / 2); }

    Runtime runtime;
    Window window{{.offscreen = true}};
    UiRenderer renderer;
    SceneObject& canvas = CreateCanvas("Canvas").Object();
    Bitmap picture;
};

TEST_F(UiDrawing, BatchingKeepsTheOrderOfSiblingsAndCanvases) {
    // Created first but on a canvas of order 1, so its square must still come out on top.
    AddSquare(CreateCanvas("Above", 1).Object(), GREEN, {0, 100}, 40);
    AddSquare(canvas, RED);

    // Another kind of draw between two plain squares: white at the top, clear below.
    Bitmap stripes(1, 4);
    // Rows are stored from the top, so two of the four pixels become opaque white and the rest
    // stay zero.
    std::fill_n(stripes.pixels.begin(), 2 * Bitmap::RGBA, 255);
    auto& between = AddUi<RawImage>(canvas, "between");
    between.texture = std::make_shared<Texture>(stripes);
    between.Rect().Place(anchor::CENTER, {}, {200, 200});

    AddSquare(canvas, BLUE, {100, 0});
    for (int i = 0; i < 20; ++i) {
        // These lie far from the sampled points and serve only to raise the number of squares.
        AddSquare(canvas, BLUE, {i * 20, -500}, 10);
    }
    Draw();

    EXPECT_THAT(At(-50, -60), LooksLike(RED));
    EXPECT_THAT(At(-50, 60), LooksLike(WHITE));
    EXPECT_THAT(At(50, 60), LooksLike(BLUE));
    EXPECT_THAT(At(10, 90), LooksLike(GREEN));
    // The backdrop and the red square share a draw, the striped image needs its own, and all the
    // blue squares share the last with the green one from the other canvas.
    EXPECT_EQ(window.Device().Statistics().draws, 3);
}

TEST_F(UiDrawing, MasksAndGroupsApplyToAllBelowThemAndNothingElse) {
    SceneObject& outer = AddUi<ClipMask>(canvas, "outer")
                             .Rect()
                             .Place(anchor::CENTER, {0, 300}, {200, 200})
                             .Object();
    // The outer mask spans x -100 to 100 and y 200 to 400, the inner one x 0 to 200 and y 100 to
    // 500. What passes both is x 0 to 100 and y 200 to 400, and the points below lie 4 units to
    // either side of those edges.
    SceneObject& inner =
        AddUi<ClipMask>(outer, "inner").Rect().Place(anchor::CENTER, {100, 0}, {200, 400}).Object();
    outer.Add<CanvasGroup>().alpha = 0.5F;
    inner.Add<CanvasGroup>().alpha = 0.5F;
    AddSquare(inner, WHITE, {}, 2000);
    AddSquare(canvas, RED, {0, -300});
    Draw();

    // The alphas of nested groups multiply, 0.5 * 0.5, over the black backdrop.
    EXPECT_THAT(At(4, 396), LooksLike(WHITE * 0.25F));
    EXPECT_THAT(At(96, 204), LooksLike(WHITE * 0.25F));
    EXPECT_THAT(At(-4, 300), LooksLike(BLACK));
    EXPECT_THAT(At(104, 300), LooksLike(BLACK));
    EXPECT_THAT(At(50, 404), LooksLike(BLACK));
    EXPECT_THAT(At(0, -300), LooksLike(RED));
}

TEST_F(UiDrawing, FillsShowTheirShareFromTheirStart) {
    const struct {
        FillMethod method;
        float amount;
        // Degrees for a full amount, clockwise from the top when positive. Half of -180 is a
        // quarter turn the other way, which lights just the top left.
        float sweep;
        const char* litQuarters; // Clockwise from the top right.
    } cases[] = {
        {FillMethod::LeftToRight, 0.5F, 360, "..##"}, {FillMethod::TopToBottom, 0.5F, 360, "#..#"},
        {FillMethod::Radial, 0.75F, 360, "###."},     {FillMethod::Radial, 0.5F, -180, "...#"},
        {FillMethod::Radial, 1.0F, 360, "####"},      {FillMethod::Radial, 0.0F, 360, "...."},
    };

    Image& square = AddSquare(canvas, WHITE);
    // One square serves all cases, so each draw must pick up the changed fields.
    for (const auto& [method, amount, sweep, litQuarters] : cases) {
        square.fillMethod = method;
        square.fillAmount = amount;
        square.radialSweep = sweep;
        Draw();

        std::string seen;
        for (const Color color : {At(50, 50), At(50, -50), At(-50, -50), At(-50, 50)}) {
            seen += color.r > 0.5F ? '#' : '.';
        }
        EXPECT_EQ(seen, litQuarters);
    }
}

TEST_F(UiDrawing, ASlicedSpriteKeepsItsCornersAndAMissingOneEndsTheRun) {
    Image& panel = AddSquare(canvas, WHITE, {}, 1000);
    panel.sprite = "skin/rounded";
    Draw();

    // The panel reaches 500 units from the centre. The corner is cut away at 2 units from the
    // edge, yet the top edge is full again 50 units along, so the corner has not been stretched
    // with the panel.
    EXPECT_THAT(At(-498, 498), LooksLike(BLACK));
    EXPECT_THAT(At(-450, 494), LooksLike(WHITE));

    panel.sprite = "skin/nothing";
    // Setting an unknown name does not throw; the sprite is looked up when it is drawn.
    EXPECT_THROW(Draw(), AssetError);
}

TEST_F(UiDrawing, AnOutlineSurroundsALetterAtItsWidth) {
    auto& text = AddUi<Text>(canvas, "text");
    text.text = "I";
    text.style = {.font = Font::Body, .size = 400};
    // The outline is a share of the font size: 0.1 * 400 is 40 units.
    text.effects = {.outline = 0.1F, .outlineColor = RED};
    Draw();

    // The capital is 290 high and centred, and its outline is 40 wide.
    EXPECT_THAT(At(0, 140), LooksLike(WHITE));
    EXPECT_THAT(At(0, -140), LooksLike(WHITE));
    // The letter ends at 290 / 2 = 145 and the outline at 145 + 40 = 185, so the points fall just
    // inside and outside both edges.
    EXPECT_THAT(At(0, 150), LooksLike(RED));
    EXPECT_THAT(At(0, 182), LooksLike(RED));
    EXPECT_THAT(At(0, 190), LooksLike(BLACK));
}

} // namespace
} // namespace engine
