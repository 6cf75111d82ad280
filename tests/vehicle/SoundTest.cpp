/*
 * Checks the car's sound both by the volumes of its named sources and by the samples that the
 * mixer puts out. The fixture opens a loopback, so tests pull the output themselves with Render
 * and can keep it in step with the game's frames. Listen does this while driving and gives the
 * peak, Volume adds up the sources playing under a name, and HarmonicPower measures how strongly a
 * pitch is present.
 */
#include <complex>
#include <set>

#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "tests/vehicle/TestDrive.h"
#include "vehicle/audio/Drovik_Audio.h"

namespace vehicle {
namespace {

using Samples = std::vector<float>;

constexpr float SAMPLE_RATE = 44100;
// Matches the default frame rate of TestDrive, so that Listen renders as much sound as game time
// passes.
constexpr float FRAME = 1.0F / 60;

// The search returns the sample itself and not its size, so the outer abs is needed: for 0.2 and
// -0.7 it finds -0.7 and answers 0.7. The samples must not be empty.
float Peak(const Samples& samples) {
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

/// The power of the left channel at the first few multiples of a frequency.
float HarmonicPower(const Samples& stereo, float hertz) {
    float power = 0;
    for (int harmonic = 1; harmonic <= 6; ++harmonic) {
        // The angle in radians that the harmonic turns per sample. At 50 Hz the first one turns
        // about 0.0071.
        const double step = 2 * engine::PI * hertz * harmonic / SAMPLE_RATE;
        std::complex<double> sum;
        for (std::size_t i = 0; i < stereo.size() / 2; ++i) {
            // Left and right samples alternate, so the left channel has the even places.
            // Multiplying by a turning unit vector lets only sound at this frequency add up.
            sum += static_cast<double>(stereo[2 * i]) * std::polar(1.0, step * i);
        }
        // The sum is not divided by the number of samples, so only results from equally long
        // recordings can be compared.
        power += static_cast<float>(std::norm(sum));
    }
    return power;
}

/// With no camera, every source is heard at its full volume.
class Sound : public testing::Test, protected TestDrive {
protected:
    using TestDrive::Run;

    Sound() { audio.OpenLoopback(); }

    // Several sources can share a name, so all of them are collected. The scene keeps ownership.
    std::vector<engine::AudioSource*> Sources(std::string_view name) {
        std::vector<engine::AudioSource*> named;
        for (auto* source : car.Object().GetAllInChildren<engine::AudioSource>()) {
            if (source->Name() == name) {
                named.push_back(source);
            }
        }
        return named;
    }

    /// Of all that is playing from sources of this name.
    float Volume(std::string_view name) {
        float sum = 0;
        for (const auto* source : Sources(name)) {
            // A source that has stopped may still have a volume set, so it counts as zero.
            sum += source->IsPlaying() ? source->volume : 0;
        }
        return sum;
    }

    /// Drives on, and answers the loudest sample.
    float Listen(double seconds) {
        float peak = 0;
        // Renders before each frame, so what the last frame sets off is first heard in the next
        // call.
        Run(seconds, [&] { peak = std::max(peak, Peak(audio.Render(FRAME))); });
        return peak;
    }

    engine::Audio& audio = engine::PerRun<engine::Audio>();
};

TEST_F(Sound, TheEnginesNoteFollowsItsRevolutionsThroughTheGears) {
    std::set<int> gears;
    for (const float kmh : {20.0F, 50.0F, 75.0F, 100.0F, 130.0F, 190.0F}) {
        AccelerateTo(kmh, 0.6F);
        gears.insert(car.currentGear);

        // The game stands still meanwhile, so the note is steady.
        const Samples heard = audio.Render(1);
        // Revolutions per second: 3000 rpm give 50 Hz, which is compared with 47 and 53 Hz. The
        // note must stand out from both by five times.
        const float turns = car.engineRPM / 60;
        for (const float detuned : {0.94F, 1.06F}) {
            EXPECT_GT(HarmonicPower(heard, turns), 5 * HarmonicPower(heard, turns * detuned))
                << car.engineRPM << " rpm";
        }
    }
    // Keeps the test from passing on a car that stayed in one or two gears.
    EXPECT_GE(gears.size(), 4);
}

TEST_F(Sound, TheThrottleCrossFadesTheLayersAndAShiftClicks) {
    inputs.throttleInput = 1;
    RunUntil([&] { return car.currentGear == 1; }, 20);
    EXPECT_GT(Volume("Gear"), 0);

    RunUntil([&] { return car.fuelInput_V >= 1; }, 2);
    EXPECT_GT(Volume("Engine On"), 0.3F);
    EXPECT_EQ(Volume("Engine Off"), 0);

    inputs.throttleInput = 0.5F;
    // Waits for exactly one half, where both layers should be equally loud.
    RunUntil([&] { return car.fuelInput_V == 0.5F; }, 2);
    EXPECT_NEAR(Volume("Engine On"), Volume("Engine Off"), 0.01F);

    inputs.throttleInput = 0;
    Run(0.3);
    EXPECT_EQ(Volume("Engine On"), 0);
    EXPECT_GT(Volume("Engine Off"), 0.3F);
    EXPECT_GT(Volume("Wind"), 0);
}

TEST_F(Sound, LoopsKeepTheirPlaceWhileTheyAreSilent) {
    AccelerateTo(60, 1);
    inputs = {.brakeInput = 1};
    Run(0.5);
    // Stops here if the brake was silent, as the check below would then say nothing about a loop
    // that had played.
    ASSERT_GT(Volume("Brake"), 0);

    // A loop that started again from its beginning each time would stutter.
    inputs = {.throttleInput = 1};
    Run(0.5);
    for (const std::string_view name : {"Engine Off", "Brake"}) {
        const auto sources = Sources(name);
        ASSERT_FALSE(sources.empty()) << name;
        for (const engine::AudioSource* source : sources) {
            EXPECT_TRUE(source->IsPlaying()) << name;
            EXPECT_EQ(source->volume, 0) << name;
        }
    }
}

TEST_F(Sound, ACrashIsLouderTheHarderItIs) {
    // With the engine silent, the peak belongs to the crash.
    car.Audio()->DisableEngineSounds();
    // With one clip left, every crash plays the same sound and only its loudness can differ.
    car.Audio()->crashSound.audioClips.resize(1);
    content::AddGround("Asphalt", {0, 2, 8}, {20, 10});

    float former = 0;
    for (const float metresPerSecond : {3.0F, 7.0F, 14.0F}) {
        // Brings the car back to the start, so that each crash has the same run-up.
        car.Object().SetPose({}, {});
        car.Rigid().SetVelocity(engine::FORWARD * metresPerSecond);

        const float peak = Listen(3);
        // The first crash is compared with zero and only has to be heard. After that each one must
        // be 1.3 times as loud as the one before.
        EXPECT_GT(peak, 1.3F * former) << metresPerSecond;
        former = peak;
    }
    EXPECT_GT(former, 0.2F);
}

TEST_F(Sound, NothingClipsInAFullRunASlideAndACrash) {
    inputs.throttleInput = 1;
    float peak = Listen(10);

    inputs = {.handbrakeInput = 1};
    peak = std::max(peak, Listen(0.6));
    EXPECT_GT(Volume("Skid Sound AudioSource"), 0.2F);

    // Placed ahead of where the car is now, since the run has carried it far from the start.
    content::AddGround("Asphalt", Position() + engine::Vec3{0, 2, 15}, {50, 10});
    peak = std::max(peak, Listen(4));
    // Full scale is 1, so the upper bound leaves some headroom. The lower one makes sure that
    // there was something loud to clip.
    EXPECT_THAT(peak, testing::AllOf(testing::Gt(0.3F), testing::Lt(0.95F)));
    EXPECT_EQ(Volume("Skid Sound AudioSource"), 0);
}

TEST_F(Sound, ObeysThePlayersVolumeAndRestsWhileItsPartIsOff) {
    // The comma discards the first second, in which volumes still change, and answers the peak of
    // the next 0.2.
    const auto peakAfterAMoment = [&] { return Listen(1), Listen(0.2); };
    EXPECT_GT(peakAfterAMoment(), 0.02F);

    // A one-shot that would outlast the moment.
    car.Audio()->DeflateWheel();
    ASSERT_GT(Listen(0.1), 0.02F);
    car.Audio()->SetEnabled(false);
    std::ignore = Listen(FRAME); // what the output's limiter held back
    EXPECT_LT(Listen(0.2), 0.001F);
    EXPECT_LT(peakAfterAMoment(), 0.001F);

    car.Audio()->SetEnabled(true);
    EXPECT_GT(peakAfterAMoment(), 0.02F);

    audio.SetGroupLevel(engine::Audio::MASTER, -80);
    // At full throttle the engine is loud by itself, so silence here must come from the master
    // level.
    inputs.throttleInput = 1;
    EXPECT_LT(peakAfterAMoment(), 0.001F);
}

} // namespace
} // namespace vehicle
