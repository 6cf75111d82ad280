/*
 * Measures how much the two driving scenes draw with a fully tuned car at the highest quality, and
 * holds the triangles and draw calls under fixed limits. ExpectWithinBudget launches a scene, then
 * alternates between driving a stretch and drawing one frame whose statistics it checks. Each
 * scene is thus sampled at ten places along its road.
 */
#include "engine/render/Quality.h"
#include "tests/scenarios/Scenario.h"
#include "tools/playtest/RaceDriver.h"

namespace scenarios {
namespace {

constexpr int MOST_TRIANGLES = 80'000;
constexpr int MOST_DRAWS = 150;

constexpr int FOREST_PROJECT = 0;
constexpr int STRETCHES = 10;
constexpr double STRETCH_SECONDS = 3;

class FrameBudget : public Scenario {
protected:
    /// The variants with the most to draw.
    static void TuneFully() {
        Project().SelectedTuning = {{"wheels", "wheels_turbine"},
                                    {"spoiler", "spoiler_twin"},
                                    {"hood", "hood_vents"},
                                    {"roof_scoop", "roof_scoop_lights"},
                                    {"front_bumper", "front_bumper_sport"},
                                    {"rear_bumper", "rear_bumper_sport"},
                                    {"exhaust", "exhaust_stacks"},
                                    {"decals", "decals_flames"},
                                    {"neon", "neon_rainbow"}};
    }

    /// Draws a frame after each stretch that `drive` covers.
    void ExpectWithinBudget(const std::string& scene, const std::function<void()>& drive) {
        options.quality = engine::Quality::HIGHEST;
        Launch(scene, [] {
            SkipTuningTutorial();
            PostponeChests();
            playtest::QualifyForRace(FOREST_PROJECT, 1);
            // Tuning is written to the current project, so it follows the step that prepares the
            // forest project for a race.
            TuneFully();
        });
        WaitForScene(scene);
        // The driver is bound to the game just launched, so a second launch has to replace it.
        driver.emplace(*game);
        driver->Hold(true);

        for (int stretch = 0; stretch < STRETCHES; ++stretch) {
            drive();
            // The statistics below describe this frame, so it is drawn before they are read.
            game->Draw(1.0 / framesPerSecond);

            const engine::FrameStatistics& frame = game->App().Statistics();
            EXPECT_LE(frame.triangles, MOST_TRIANGLES) << scene << ", stretch " << stretch;
            EXPECT_LE(frame.draws, MOST_DRAWS) << scene << ", stretch " << stretch;
        }
    }

    std::optional<playtest::RaceDriver> driver;
};

TEST_F(FrameBudget, TheDensestLocationFitsWithShadowsAndATunedCar) {
    ExpectWithinBudget("Idle", [this] { game->Step(STRETCH_SECONDS); });
    ExpectWithinBudget("Race", [this] {
        // The condition is never met, so the race is driven for the whole stretch. The result
        // carries no news and is dropped.
        std::ignore = driver->DriveUntil([] { return false; }, STRETCH_SECONDS);
    });
}

} // namespace
} // namespace scenarios
