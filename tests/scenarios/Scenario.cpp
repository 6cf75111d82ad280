/*
 * Runs a game or a demo on the test's own data folder and plays it by name of control. Both ways
 * of launching end in Start, which closes the run before and reads the options and the frame rate,
 * so a test has to set these first. Pressing and listening are built on WaitUntil, which moves the
 * game on in small steps between looks at the screen. A wait that runs out throws, naming the
 * scene and the open popups.
 */
#include "tests/scenarios/Scenario.h"

#include <regex>

#include "app/Game.h"
#include "core/save/AppSavable.h"
#include "demos/Demos.h"
#include "game/tuning/shop/TuningTutorialData.h"

namespace scenarios {
namespace {

/// How often a waiting player looks at the screen, in seconds.
constexpr double GLANCE = 0.05;

} // namespace

void Scenario::Launch(const std::string& scene, const std::function<void()>& prepare) {
    const engine::Program program = app::Game();
    // Holds references to Launch's locals, so it has to be run before Launch returns.
    const auto setUp = [&] {
        program.setUp();
        if (!scene.empty()) {
            // As for a player who has passed the boot and its consent window.
            Saved<core::AppSavable>().IsAcceptedGDPR = true;
        }
        // Comes last, so that prepare finds the services set up and can override the consent given
        // above.
        if (prepare) {
            prepare();
        }
    };
    Start({program.name, setUp}, scene);
}

void Scenario::LaunchDemo(const std::string& name) {
    Start(demos::Named(name), "");
}

void Scenario::Quit() {
    // There is no game before the first start or after an earlier Quit. The errors are read first
    // because they go with the run.
    if (game && !expectsErrors) {
        EXPECT_THAT(game->Errors(), testing::IsEmpty());
    }
    game.reset();
}

void Scenario::WaitUntil(const std::string& what, const std::function<bool()>& isReached,
                         double timeout) {
    // Looks before it steps, so a condition that already holds costs no time. The timeout counts
    // game time: 15 seconds are about 300 glances.
    for (double waited = 0; !isReached(); waited += GLANCE) {
        if (waited > timeout) {
            throw std::runtime_error(
                fmt::format("Waited in vain for {} in the scene {}, under [{}]", what,
                            playtest::Scene(), fmt::join(playtest::Popups(), ", ")));
        }
        game->Step(GLANCE);
    }
}

void Scenario::WaitForScene(const std::string& scene, double timeout) {
    WaitUntil(
        scene, [&] { return playtest::Scene() == scene && playtest::Curtain() == 0; }, timeout);
}

void Scenario::Press(const std::string& name, double timeout) {
    constexpr float RESTING_PIXELS = 2;

    std::optional<engine::Vec2> point;
    const auto isAtRest = [&] {
        // Compares with the glance before, so at least two are needed. Heights of 100, 104 and 105
        // pixels lead to a tap after the third, and a control that vanishes starts the comparison
        // anew.
        const auto before = std::exchange(point, game->PointOf(name));
        return before && point && glm::distance(*before, *point) <= RESTING_PIXELS;
    };
    WaitUntil(name, isAtRest, timeout);
    game->Tap(name);
}

void Scenario::SkipTuningTutorial() {
    Saves().SaveData(game::TuningTutorialData{.IsCompleted = true});
}

void Scenario::ListenUntil(const std::string& what, const std::function<bool()>& isReached) {
    constexpr double LONGEST_DIALOG = 30;

    const auto listen = [&] {
        // The goal is checked before each tap, so that no tap lands beyond it, and again
        // afterwards in case the tap reached it.
        if (!isReached() && game->CanTap("clickable")) {
            game->Tap("clickable");
        }
        return isReached();
    };
    WaitUntil(what, listen, LONGEST_DIALOG);
}

std::vector<int> Scenario::StepsOfTutorial(int tutorial) const {
    // Needs a name, as the iterators below point into the string.
    const std::string journal = Journal();
    // The quote after the number keeps tutorial 1 from matching tutorial 10. From "tutorial_1":3
    // it takes the 3.
    const std::regex step(fmt::format("\"tutorial_{}\":(\\d+)", tutorial));

    std::vector<int> steps;
    for (std::sregex_iterator match(journal.begin(), journal.end(), step), end; match != end;
         ++match) {
        steps.push_back(std::stoi(match->str(1)));
    }
    return steps;
}

core::ISaveService& Scenario::Saves() {
    return engine::Scenes().ProjectContainer().Resolve<core::ISaveService>();
}

void Scenario::Start(const engine::Program& program, const std::string& scene) {
    // Replacing the game alone would drop the old run without checking its errors.
    Quit();
    engine::SetLogThreshold(engine::LogLevel::Warning);

    options.dataDir = dataFolder.Path();
    options.scene = scene;
    game.emplace(program, options, framesPerSecond);
}

} // namespace scenarios
