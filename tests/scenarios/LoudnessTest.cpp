#include "engine/assets/Config.h"
#include "game/car/CarPlayerActor.h"
#include "game/car/IPlayerCarService.h"
#include "game/config/AppConfig.h"
#include "game/idle/CarUpgradesService.h"
#include "game/race/CarHealth.h"
#include "game/race/RaceLevelConfig.h"
#include "game/race/RaceSceneService.h"
#include "tests/scenarios/Scenario.h"
#include "tests/support/Loudness.h"
#include "tools/playtest/RaceDriver.h"

namespace scenarios {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr engine::Vec2 ROAD{270, 500};

// Where phone games are heard, give or take.
constexpr float QUIETEST_LUFS = -20;
constexpr float LOUDEST_LUFS = -16;

/// In dB below full scale, where the loudest moment of an ordinary drive must stay.
constexpr float HIGHEST_DRIVING_PEAK = -1;

/// Full scale, which the limiter may touch but never pass.
constexpr float FULL_SCALE = 0.01F;

/// Records what the player hears, on the game's own clock.
class Loudness : public Scenario {
protected:
    static void ExpectAsLoudAsPhoneGames(const support::Loudness& heard) {
        EXPECT_THAT(heard.integrated, AllOf(Ge(QUIETEST_LUFS), Le(LOUDEST_LUFS)));
        EXPECT_LT(heard.peak, HIGHEST_DRIVING_PEAK);
    }

    [[nodiscard]] static engine::SceneObject& Car() {
        return Service<game::IPlayerCarService>().Player()->Object();
    }

    [[nodiscard]] static game::RaceLevelConfig& FirstRace() {
        auto& ladder = engine::EditConfig<game::RaceLevelConfigGroup>("projects/pebble/races");
        return dynamic_cast<game::RaceLevelConfig&>(*ladder.Bindables().front());
    }
};

TEST_F(Loudness, HoldingTheCarAtSpeedIsAsLoudAsPhoneGames) {
    Launch("Idle", [] {
        SkipTuningTutorial();
        PostponeChests();
        engine::EditConfig<game::CarUpgradeConfig>("projects/pebble/upgrades").staminaBase = 1e6F;
        engine::EditConfig<game::AppConfigAsset>(game::AppConfigAsset::FILE)
            .data.canShowMilesPopup = false;
    });
    WaitForScene("Idle");
    support::MixRecorder recorder;

    game->Down(ROAD);
    game->Step(10);
    recorder.Record();
    game->Step(30);
    ExpectAsLoudAsPhoneGames(recorder.Measure());
}

TEST_F(Loudness, ARaceIsAsLoudAsPhoneGames) {
    Launch("Race");
    WaitForScene("Race");
    support::MixRecorder recorder;
    recorder.Record();

    const auto isOver = [&] {
        return game::RaceSceneService::IsGameOver() || !game->CanTap("pauseButton");
    };
    EXPECT_TRUE(playtest::RaceDriver(*game).DriveUntil(isOver, 200));
    ExpectAsLoudAsPhoneGames(recorder.Measure());
}

TEST_F(Loudness, AWreckOverARoaringEngineIsHeldWithinFullScale) {
    Launch("Race", [this] {
        FirstRace().trafficSpeed = 20;
        FirstRace().leftTrafficMargin = 0.12F;
        FirstRace().rightTrafficMargin = 0.6F;
    });
    WaitForScene("Race");
    auto& health = Car().Require<game::CarHealth>();
    health.Damage(health.GetHealth() - 1, Car().Position());
    support::MixRecorder recorder;
    recorder.Record();

    game->Down(ROAD);
    ASSERT_TRUE(game->StepUntil([&] { return health.GetHealth() < 1; }, 60));
    game->Step(4);

    // Loud enough that the limiter had work to do.
    EXPECT_THAT(recorder.Measure().peak, AllOf(Ge(-3), Le(FULL_SCALE)));
}

} // namespace
} // namespace scenarios
