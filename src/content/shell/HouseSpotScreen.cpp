/*
 * Builds the game's own advert: a screen with a parade of cars, a skip and a close button, and a
 * round timer. BuildHouseSpot puts core::HouseSpot on the root, and AddControls gives it the
 * buttons, the ring and the count. Parade and DoneTick run by themselves: the first follows the
 * screen being switched on and off, the second watches the ring's fill. The screen is left
 * inactive at the end, until it is wanted.
 */
#include "content/shell/HouseSpotScreen.h"

#include <array>

#include "content/theme/Theme.h"
#include "engine/async/Wait.h"

namespace content {

namespace {

struct Exhibit {
    const char* picture;
    const char* slogan;
};

constexpr std::array EXHIBITS{
    Exhibit{"cars/bandit", "TAME THE DESERT"}, Exhibit{"cars/flurry", "RULE THE SNOW"},
    Exhibit{"cars/talon", "CARVE THE CANYON"}, Exhibit{"cars/kitsune", "CHASE THE BLOSSOM"},
    Exhibit{"cars/halo", "OWN THE NIGHT"},
};

constexpr float SECONDS_PER_EXHIBIT = 1.7F;
constexpr Vec2 CORNER_BUTTON_SIZE{250, 112};
constexpr engine::Color SKY = engine::Color::Hex(0x4A3FD0);
constexpr engine::Color FLOOR_TINT{0.28F, 0.4F, 0.3F};

/// Lets one car after another spring onto its object, carrying on where the last spot ended.
class Parade final : public engine::Component {
public:
    engine::Handle<engine::Image> picture;
    engine::Handle<engine::Text> slogan;

private:
    void OnEnable() override { _run = Run(); }
    // Stops the loop but keeps _shown, which is what lets the next run carry on.
    void OnDisable() override { _run.Stop(); }

    engine::Task<> Run() {
        while (true) {
            // The count only grows and the remainder wraps it: with five exhibits, 5 leads back to
            // index 0. If the screen closes after the bandit and the flurry, _shown is 2 and the
            // next opening starts with the talon.
            const Exhibit& exhibit = EXHIBITS[_shown++ % EXHIBITS.size()];
            slogan->text = exhibit.slogan;
            picture->sprite = exhibit.picture;

            // Off and on again makes the car's PopIn play for the new picture. Parade sits on the
            // screen and not on the car, so it does not stop its own loop here.
            picture->Object().SetActive(false);
            picture->Object().SetActive(true);
            // Wall time keeps the cars changing even if the game's clock is paused.
            co_await engine::Seconds(SECONDS_PER_EXHIBIT, engine::Clock::Wall);
        }
    }

    engine::Task<> _run;
    std::size_t _shown = 0;
};

/// Shows its object's picture in place of the count once that has run out.
class DoneTick final : public engine::Component {
public:
    explicit DoneTick(core::HouseSpot& spot) : _spot(spot) {}

private:
    void OnLateFrame() override {
        // The tick appears when the fill reaches 1; at 0.99 it is still hidden. AddControls must
        // have set progressFill before the first late frame.
        Object().Require<engine::Image>().SetEnabled(_spot->progressFill->fillAmount >= 1);
    }

    engine::Handle<core::HouseSpot> _spot;
};

void AddAdvert(SceneObject& screen) {
    engine::Image& ground = AddImage(screen, "ground", {}, WholeWindow(), SKY);
    ground.bottomTint = FLOOR_TINT;
    ground.blocksTouches = true;

    AddShine(screen, palette::BLUE, At(anchor::CENTER, {0, -40}, {1500, 1500}));
    AddIcon(screen, "logo", "brand/logo", At(anchor::CENTER, {0, 540}, {760, 426}));

    auto& parade = screen.Add<Parade>();
    parade.picture = AddIcon(screen, "car", {}, At(anchor::CENTER, {0, -60}, {980, 680}));
    parade.picture->Object().Add<PopIn>();
    parade.slogan = AddLabel(screen, "slogan", "", HERO.WithSize(88).Colored(palette::GOLD),
                             At(anchor::CENTER, {0, -480}, {1000, 130}));

    AddLabel(screen, "pitch", "Nine cars. Nine roads. Win them all.", LABEL,
             At(anchor::CENTER, {0, -590}, {1000, 70}));
}

void AddControls(SceneObject& screen, core::HouseSpot& spot) {
    // The one negative MARGIN serves both axes and moves the button in from the right and the top
    // edge.
    const Spot corner = At(anchor::TOP_RIGHT, Vec2(-MARGIN), CORNER_BUTTON_SIZE);
    spot.skipButton = AddTextButton(screen, "skipButton", "SKIP", Tone::Navy, corner, LABEL).button;

    const Spot foot = At(anchor::BOTTOM, {0, 110}, WIDE_BUTTON_SIZE);
    const ButtonView close = AddIconTextButton(screen, "closeButton", "icons/check_white",
                                               "CONTINUE", Tone::Green, foot);
    close.button.Object().Add<PopIn>();
    spot.closeButton = close.button;

    SceneObject& timer = AddImage(screen, "timer", "skin/circle",
                                  At(anchor::TOP_LEFT, {MARGIN, -MARGIN}, {120, 120}), palette::INK)
                             .Object();
    spot.progressFill =
        AddImage(timer, "progressFill", "skin/ring", Fill(Insets::All(6)), palette::GREEN);
    // Makes the fill amount run round the ring, so the same number drives both the ring and the
    // tick.
    spot.progressFill->fillMethod = engine::FillMethod::Radial;
    spot.countdownText = AddLabel(timer, "countdownText", "", HEADING);

    engine::Image& tick = AddIcon(timer, "tick", "icons/check", Fill(Insets::All(28)));
    tick.Object().Add<DoneTick>(spot);
}

} // namespace

core::HouseSpot& BuildHouseSpot(SceneObject& root) {
    auto& spot = MakeCanvas(root, order::ADS).Add<core::HouseSpot>();

    // The screen is a child, so that it can be switched off while HouseSpot on the root stays
    // active to open it.
    spot.screen = AddGroup(root, "screen");
    AddAdvert(*spot.screen);
    AddControls(*spot.screen, spot);

    spot.screen->SetActive(false);
    return spot;
}

} // namespace content
