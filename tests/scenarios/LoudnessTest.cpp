#include <cmath>
#include <numbers>

#include "core/audio/AudioCollection.h"
#include "core/audio/AudioService.h"
#include "engine/assets/Config.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "game/car/CarPlayerActor.h"
#include "game/car/IPlayerCarService.h"
#include "game/config/AppConfig.h"
#include "game/idle/CarUpgradesService.h"
#include "game/race/CarHealth.h"
#include "game/race/RaceLevelConfig.h"
#include "game/race/RaceSceneService.h"
#include "highway/profile/Vexar_Settings.h"
#include "tests/scenarios/Scenario.h"
#include "tests/support/Loudness.h"
#include "tools/playtest/RaceDriver.h"
#include "vehicle/audio/VehicleSounds.h"

namespace scenarios {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;
using testing::Lt;

constexpr engine::Vec2 ROAD{270, 500};

// Where phone games are heard, give or take.
constexpr float QUIETEST_LUFS = -20;
constexpr float LOUDEST_LUFS = -16;

/// In dB below full scale, where the wave must stay, between the samples too, so that the output's
/// limiter never has to pull the whole mix down.
constexpr float HIGHEST_TRUE_PEAK = -1;

/// A sound that the game plays once, at the loudest that the game plays it. The car is straight
/// ahead of the listener, where a sound is heard as if it came from nowhere in particular.
struct OneShot {
    engine::AudioClip clip;
    float volume = 1;
};

/// The menus' sounds at the player's full volume, and the car's at the volumes of its kit.
std::vector<OneShot> EveryOneShot() {
    std::vector<OneShot> oneShots;
    for (const core::SoundMapping& menu :
         engine::LoadConfig<core::AudioCollection>("sounds").sounds) {
        oneShots.push_back({menu.Clip});
    }

    const auto& car = engine::LoadConfig<vehicle::AudioSpec>("vehicle/sounds");
    for (const vehicle::VehicleSound* sound :
         {&car.engineStart, &car.gearboxSound, &car.crashSound, &car.blowSound,
          &car.wheelDeflateSound, &car.wheelInflateSound}) {
        for (const engine::AudioClip& clip : sound->audioClips) {
            oneShots.push_back({clip, sound->maxVolume});
        }
    }

    oneShots.push_back({highway::Vexar_Settings::Instance().hornClip});
    oneShots.push_back({"explosion"});
    return oneShots;
}

/// Records what the player hears, on the game's own clock.
class Loudness : public Scenario {
protected:
    static void ExpectAsLoudAsPhoneGames(const support::Loudness& heard) {
        EXPECT_THAT(heard.integrated, AllOf(Ge(QUIETEST_LUFS), Le(LOUDEST_LUFS)));
        EXPECT_LT(heard.truePeak, HIGHEST_TRUE_PEAK);
    }

    [[nodiscard]] static engine::SceneObject& Car() {
        return Service<game::IPlayerCarService>().Player()->Object();
    }

    [[nodiscard]] static game::RaceLevelConfig& FirstRace() {
        auto& ladder = engine::EditConfig<game::RaceLevelConfigGroup>("projects/pebble/races");
        return dynamic_cast<game::RaceLevelConfig&>(*ladder.Bindables().front());
    }
};

TEST(LoudnessMeter, FindsThePeakBetweenTheSamples) {
    // A quarter of the rate, half a sample out of step: every sample falls at 45 degrees.
    constexpr int RATE = engine::AudioDevice::LOOPBACK_RATE;
    constexpr float AMPLITUDE = 0.5F;
    std::vector<float> stereo;
    for (int i = 0; i < RATE; ++i) {
        const float sample = AMPLITUDE * std::sin(std::numbers::pi_v<float> *
                                                  (static_cast<float>(i % 4) + 0.5F) / 2);
        stereo.insert(stereo.end(), {sample, sample});
    }

    const support::Loudness heard = support::MeasureLoudness(stereo, RATE);
    EXPECT_NEAR(heard.peak, -9.03, 0.01);
    EXPECT_NEAR(heard.truePeak, -6.02, 0.1);
}

TEST_F(Loudness, EverySoundOnItsOwnStaysBelowTheCeiling) {
    Launch("Idle");
    WaitForScene("Idle");
    auto& sounds = dynamic_cast<core::AudioService&>(Service<core::IAudioService>());
    engine::AudioSource& source = *sounds.Object().Require<core::AudioProvider>().sfxSource;
    source.pitch = 1;

    // Silences the car; the menus' source plays on.
    engine::PerRun<engine::Audio>().listenerPaused = true;
    support::MixRecorder recorder;
    for (const OneShot& oneShot : EveryOneShot()) {
        SCOPED_TRACE(oneShot.clip.Name());
        recorder.Clear();
        recorder.Record();
        source.PlayOneShot(oneShot.clip, oneShot.volume);
        game->Step(oneShot.clip.Length());
        EXPECT_LT(recorder.Measure().truePeak, HIGHEST_TRUE_PEAK);
    }
}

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

TEST_F(Loudness, AWreckOverARoaringEngineStaysBelowTheCeiling) {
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

    // The loudest moment of the game, which was heard.
    EXPECT_THAT(recorder.Measure().truePeak, AllOf(Ge(-3), Lt(HIGHEST_TRUE_PEAK)));
}

} // namespace
} // namespace scenarios
