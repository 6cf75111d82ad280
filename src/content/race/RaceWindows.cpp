/*
 * Builds the lose window, the win window and the pause popup out of the theme's widgets, and hands
 * their buttons, labels and icons to the components that run them. The lose and win windows are
 * added to a canvas through AddWindow, while the pause popup fills a root it is given. The win
 * window is put together by four helpers that each fill in a part of the same UiWinWindow. The ad
 * buttons are wired here to the windows' GrantRewardAds; the other buttons are only stored in the
 * components' fields.
 */
#include "content/race/RaceWindows.h"

#include <array>

#include <fmt/format.h>

#include "content/theme/Theme.h"
#include "content/theme/VideoButtons.h"
#include "engine/assets/AssetFiles.h"
#include "engine/assets/Config.h"
#include "engine/render/Texture.h"
#include "game/config/ChestIconsConfig.h"
#include "game/race/windows/PausePopUp.h"
#include "game/race/windows/ScrollImageAnimation.h"
#include "game/race/windows/UiLooseWindow.h"
#include "game/race/windows/UiWinWindow.h"

namespace content {

using engine::Button;

namespace {

constexpr Vec2 CHOICE_SIZE{400, 140};
constexpr Vec2 MAIN_CHOICE_SIZE{820, 170};

constexpr float BUNTING_HEIGHT = 72.0F;
constexpr float BUNTING_SPEED = 0.06F;
constexpr float TITLE_GROWTH = 1.2F;

struct RouletteCell {
    float multiplier;
    Tone tone;
};

// Listed from left to right. The first cell's angle and the pointer's reach are both worked out
// from the size of this array, so adding a cell widens the wheel and the swing together.
constexpr std::array ROULETTE_CELLS{
    RouletteCell{2, Tone::Blue},   RouletteCell{3, Tone::Purple}, RouletteCell{5, Tone::Red},
    RouletteCell{3, Tone::Purple}, RouletteCell{2, Tone::Blue},
};

/// The cells lie on an arc about the pointer's pivot, far below them.
constexpr float ROULETTE_RADIUS = 1700.0F;
// At a radius of 1700 this puts neighbouring centres about 1700 * sin(5.9°) = 175 apart, which
// leaves some 11 units between cells that are 164 wide. A change to the radius or the cell width
// needs a new angle.
constexpr float CELL_DEGREES = 5.9F;
constexpr float ROULETTE_DEGREES_PER_SECOND = 34.0F;
constexpr Vec2 CELL_SIZE{164, 130};
constexpr float POINTER_DROP = 112.0F;

/// The swing cannot pass through 0, so the pointer's arm is built upside down and turned over.
constexpr float UPRIGHT = 180.0F;

/// Windows stay active while hidden, so each starts out unseen.
template <class TWindow>
TWindow& AddWindow(SceneObject& canvas, std::string name) {
    auto& window = AddAt<TWindow>(canvas, std::move(name));
    window.Object().template Add<engine::CanvasGroup>().alpha = 0.0F;
    // The shade is added before the caller adds any content, so it is the first child of the
    // window.
    AddShade(window.Object(), "shade");
    return window;
}

Button& AddRestartButton(SceneObject& body) {
    return AddIconTextButton(body, "restartButton", "icons/restart_white", "RESTART", Tone::Blue,
                             At(anchor::BOTTOM_LEFT, {16, 0}, CHOICE_SIZE), LABEL.WithSize(46))
        .button;
}

Button& AddExitButton(SceneObject& body) {
    return AddIconTextButton(body, "exitButton", "icons/home_white", "EXIT", Tone::Red,
                             At(anchor::BOTTOM_RIGHT, {-16, 0}, CHOICE_SIZE), LABEL.WithSize(46))
        .button;
}

/// Above the restart and exit buttons.
Spot MainChoice() {
    // The offset is the height of the lower row, 140, plus MARGIN, so a taller CHOICE_SIZE pushes
    // the main choice up with it.
    return At(anchor::BOTTOM, {0, CHOICE_SIZE.y + MARGIN}, MAIN_CHOICE_SIZE);
}

void AddBunting(SceneObject& window, const Spot& spot) {
    auto& band = AddAt<engine::RawImage>(window, "bunting", spot);
    // The texture has to repeat, because the scrolling keeps moving the sampled part past the
    // picture's edge.
    band.texture = std::make_shared<engine::Texture>(
        engine::Bitmap::Load(engine::AssetPath("images/skin/checker.png")),
        engine::TextureOptions{.repeat = true});
    band.Object().Add<game::ScrollImageAnimation>().scrollSpeed = {BUNTING_SPEED, 0};
}

void AddWinTitle(game::UiWinWindow& window) {
    AddBunting(window.Object(), At(anchor::CENTER, {0, 790}, {1080, BUNTING_HEIGHT}));

    engine::Text& title = AddRibbon(window.Object(), "", Tone::Gold,
                                    At(anchor::CENTER, {0, 776}, {780, RIBBON_HEIGHT}));
    title.Object().SetName("levelTitle");

    window.levelTitle = title;
    // The window gets the parent of the text here, not the text itself, so an effect on the label
    // takes in what surrounds the title as well.
    window.levelCompletedLabel = title.Object().Parent();
    window.levelCompletedScaleEffect = TITLE_GROWTH;
}

void AddPrizes(game::UiWinWindow& window) {
    SceneObject& root = window.Object();
    // Only the address is kept, so the loaded config has to outlive the window.
    window.chestsConfigGroup =
        &engine::LoadConfig<game::ChestIconsConfig>(game::ChestIconsConfig::FILE);

    AddShine(root, palette::GOLD, At(anchor::CENTER, {0, 410}, {860, 860}));
    // The icon, the name and the sum are created blank; this code fixes their place and look, and
    // the window has the references to fill them.
    window.chestIcon = AddIcon(root, "chestIcon", {}, At(anchor::CENTER, {0, 420}, {460, 460}));
    window.chestName =
        AddLabel(root, "chestName", "", HEADING, At(anchor::CENTER, {0, 160}, {800, 80}));
    window.rewardMoney =
        AddPill(root, "cash", "rewardMoney", "icons/coin", At(anchor::CENTER, {0, 30}, {520, 110}))
            .value;
}

// Places one cell on the arc and stores the same number in its label and in its element, so what
// is shown and what counts cannot differ.
core::RouletteMultiplierElement& AddRouletteCell(SceneObject& wheel, const RouletteCell& cell,
                                                 float degrees) {
    const float angle = degrees * engine::DEG_TO_RAD;
    // Taking 1 from the cosine moves the origin from the pivot to the top of the arc. A cell at 0
    // degrees lands on (0, 0), and one at 11.8 degrees on about (348, -36): to the side and a
    // little lower.
    const Vec2 place = Vec2(std::sin(angle), std::cos(angle) - 1) * ROULETTE_RADIUS;

    SceneObject& tile =
        AddTile(wheel, "cell", cell.tone, At(anchor::CENTER, place, CELL_SIZE)).Object();
    // The tile turns by the opposite of its angle, so that its upright axis keeps pointing away
    // from the pivot.
    tile.SetLocalRotation(engine::Euler(0, 0, -degrees));
    AddLabel(tile, "label", fmt::format("x{}", cell.multiplier), HEADING);

    auto& element = tile.Add<core::RouletteMultiplierElement>();
    element.MultiplierValue = cell.multiplier;
    return element;
}

void AddRoulettePointer(core::RouletteView& roulette) {
    SceneObject& arm = AddGroup(roulette.Object(), "indicatorGroup",
                                At(anchor::CENTER, {0, -ROULETTE_RADIUS}, Vec2(0)));
    arm.SetLocalRotation(engine::Euler(0, 0, UPRIGHT));

    // The arm's pivot lies 1700 below the cells and the tip at 112 - 1700 = -1588 on the arm.
    // Turned over, that is 1588 above the pivot, or 112 below the middle cell's centre. The turn
    // also makes the down arrow point up at the cells.
    const Spot tip = At(anchor::CENTER, {0, POINTER_DROP - ROULETTE_RADIUS}, {96, 96});
    roulette.indicatorGroup = RectOf(arm);
    roulette.indicator = AddIcon(arm, "indicator", "icons/arrow_down_white", tip).Rect();

    // Half of the whole wheel: 5.9 * 5 / 2 = 14.75 degrees, so the arm swings between 165.25 and
    // 194.75. That reaches the outer edge of the end cells and not just their centres, which lie
    // at 11.8.
    const float reach = CELL_DEGREES * ROULETTE_CELLS.size() / 2;
    roulette.rotationMinMax = {UPRIGHT - reach, UPRIGHT + reach};
    roulette.movementSpeed = ROULETTE_DEGREES_PER_SECOND;
}

void AddRoulette(game::UiWinWindow& window) {
    auto& roulette = AddAt<core::RouletteView>(window.Object(), "roulette",
                                               At(anchor::CENTER, {0, -190}, CELL_SIZE));

    // Centres the row on 0: five cells start at -5.9 * 4 / 2 = -11.8 and end at 11.8. The product
    // is a float from the start, so the minus sign never meets the unsigned size.
    float degrees = -CELL_DEGREES * (ROULETTE_CELLS.size() - 1) / 2;
    for (const RouletteCell& cell : ROULETTE_CELLS) {
        roulette.multipliers.emplace_back(AddRouletteCell(roulette.Object(), cell, degrees));
        degrees += CELL_DEGREES;
    }

    // At 196 by 172 the highlight is larger than a cell of 164 by 130, so it can cover one
    // completely. It is added after the cells and before the pointer.
    SceneObject& highlight =
        AddTile(roulette.Object(), "hightlightMultiplier", Tone::Gold, Sized({196, 172})).Object();
    // The text sits on the tile itself and not on a child label, so its look has to be applied by
    // hand.
    window.hightlightMultiplier = highlight.Add<engine::Text>();
    ApplyLook(*window.hightlightMultiplier, TITLE.WithSize(88));

    AddRoulettePointer(roulette);
    window.roulette = roulette;
}

void AddCollectButtons(game::UiWinWindow& window) {
    const VideoButtonView video =
        AddVideoButton(window.Object(), "adsCollectButton", "CLAIM", core::PlacementType::race_win,
                       Tone::Green, At(anchor::CENTER, {0, -520}, MAIN_CHOICE_SIZE));
    // The listener is given the window's address. The button is a child of the window, so the two
    // belong to the same subtree.
    video.listener.receiveRewardEvent.Subscribe(&window, &game::UiWinWindow::GrantRewardAds);

    // The coin and the multiplied sum join the row that already holds the "CLAIM" label, so the
    // three are laid out as one line.
    SceneObject& row = *video.label->Object().Parent();
    AddIcon(row, "coin", "icons/coin", Sized({72, 72}));
    window.rewardMoneyMultiplied = AddInlineLabel(row, "rewardMoneyMultiplied", "", HEADING);
    window.adsCollectButton = video.button;

    window.freeCollectButton =
        AddTextButton(window.Object(), "freeCollectButton", "COLLECT", Tone::Navy,
                      At(anchor::CENTER, {0, -720}, CHOICE_SIZE), LABEL.WithSize(46))
            .button;
    window.freeCollectButton->Object().Add<PopIn>();
}

} // namespace

void AddLoseWindow(SceneObject& canvas) {
    auto& window = AddWindow<game::UiLooseWindow>(canvas, "UiLooseWindow");
    const FrameView frame = AddFrame(window.Object(), "", {FRAME_WIDTH, 1040}, Tone::Red);
    // The frame is made with an empty title, and the window gets both the label and the template
    // whose {0} stands for the part that varies.
    window.title = frame.title;
    window.titleTemplate = "LEVEL {0} FAILED";

    AddShine(frame.body, palette::RED.WithAlpha(0.6F), At(anchor::TOP, {0, 70}, {480, 480}));
    AddIcon(frame.body, "clock", "icons/clock", At(anchor::TOP, {0, -40}, {260, 260}));
    AddLabel(frame.body, "reason", "OUT OF TIME!", TITLE, At(anchor::TOP, {0, -326}, {800, 90}));
    AddLabel(frame.body, "advice", "More Power makes your car faster.",
             PARAGRAPH.Colored(palette::MIST), At(anchor::TOP, {0, -424}, {800, 60}));

    // The seconds on this button are plain text, so they have to be kept in step by hand with what
    // GrantRewardAds gives.
    const VideoButtonView revive =
        AddVideoButton(frame.body, "reviveButton", "CONTINUE +14s", core::PlacementType::race_lose,
                       Tone::Green, MainChoice());
    revive.listener.receiveRewardEvent.Subscribe(&window, &game::UiLooseWindow::GrantRewardAds);

    window.restartButton = AddRestartButton(frame.body);
    window.exitButton = AddExitButton(frame.body);
}

void AddWinWindow(SceneObject& canvas) {
    auto& window = AddWindow<game::UiWinWindow>(canvas, "UiWinWindow");
    // The prizes go in before the title because the two overlap: the shine is 860 high about y 410
    // and so reaches y 840, past the ribbon at 776.
    AddPrizes(window);
    AddWinTitle(window);
    AddRoulette(window);
    AddCollectButtons(window);
}

void BuildPausePopup(SceneObject& root) {
    auto& popup = MakePopup<game::PausePopUp>(root);
    const FrameView frame = AddFrame(root, "PAUSED", {FRAME_WIDTH, 540});

    // Resuming is nothing more than closing the popup, so the main choice is stored as its
    // closeButton.
    popup.closeButton = AddIconTextButton(frame.body, "closeButton", "icons/play_white", "RESUME",
                                          Tone::Green, MainChoice())
                            .button;
    popup.restartButton = AddRestartButton(frame.body);
    popup.exitButton = AddExitButton(frame.body);
}

} // namespace content
