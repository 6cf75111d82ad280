/*
 * Measures the sound that the engine renders into a loopback, so the loudness checks need no sound
 * card. Listen replays the source and returns the left and right loudness. Tests divide one
 * reading by another, which cancels the clip's own level. The last test opens no output and checks
 * that playback still ends on the engine's clock.
 */
#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

class Sound : public testing::Test {
protected:
    Sound() {
        SceneObject::Create("Camera").Add<Camera>();
        source.clip = "skid";
        source.loop = true;
        source.mixerGroup = "cars";
    }

    /// The loudness on the left and on the right over the clip's first moments.
    Vec2 Listen() {
        // Starting again makes each reading cover the same stretch of the clip. The frame and the
        // discarded 0.05 seconds let changed settings take effect before the measurement.
        source.Play();
        runtime.RunFrame(0.01);
        std::ignore = audio.Render(0.05F);

        const std::vector<float> samples = audio.Render(0.2F);
        Vec2 energy;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // Left and right samples alternate, so even indices go to x and odd ones to y.
            energy[i % 2] += samples[i] * samples[i];
        }
        // The root makes the result proportional to amplitude: half the volume reads as half.
        return glm::sqrt(energy);
    }

    Runtime runtime;
    Audio& audio = PerRun<Audio>();
    AudioSource& source = SceneObject::Create("Car").Add<AudioSource>();
};

TEST_F(Sound, SourceMixerAndListenerVolumesMultiply) {
    audio.OpenLoopback();
    const float full = Listen().x;
    ASSERT_GT(full, 1);

    source.volume = 0.5F;
    EXPECT_NEAR(Listen().x / full, 0.5, 0.01);

    // -6.02 decibels is a factor of 0.5, so with the source and the listener the product is 0.5 *
    // 0.5 * 0.5 = 0.125.
    audio.SetGroupLevel(Audio::MASTER, -6.02F);
    audio.listenerVolume = 0.5F;
    EXPECT_NEAR(Listen().x / full, 0.125, 0.005);

    audio.SetGroupLevel("cars", -80);
    EXPECT_LT(Listen().x / full, 0.001);
}

TEST_F(Sound, TheOutputLiftsTheWholeMixAndItsLimiterKeepsItFromClipping) {
    audio.SetOutputLevel(6.02F);
    audio.OpenLoopback();
    const float lifted = Listen().x;
    audio.SetOutputLevel(0);
    EXPECT_NEAR(lifted / Listen().x, 2, 0.02);

    // 40 decibels is a factor of 100, far beyond full scale, so the limiter has to hold the peak
    // near 1.
    audio.SetOutputLevel(40);
    std::ignore = Listen();
    const std::vector<float> samples = audio.Render(0.5F);
    // The projection compares magnitudes but max returns the sample itself, which can be negative,
    // hence the second abs.
    const float peak = std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); });
    EXPECT_THAT(std::abs(peak), testing::AllOf(testing::Gt(0.9F), testing::Le(1.001F)));
}

TEST_F(Sound, APausedListenerHearsOnlyWhatIgnoresThePause) {
    audio.OpenLoopback();
    const float full = Listen().x;

    audio.listenerPaused = true;
    EXPECT_LT(Listen().x / full, 0.001);

    source.ignoreListenerPause = true;
    EXPECT_NEAR(Listen().x / full, 1, 0.01);
}

TEST_F(Sound, ComesFromItsSideFadesWithDistanceAndPassesItsFilters) {
    audio.OpenLoopback();
    source.spatialBlend = 1;
    // At 5 the source is within this distance and not yet weakened. At 40 it falls to 10 / 40 =
    // 0.25.
    source.minDistance = 10;
    source.Object().SetPosition({5, 0, 0});
    const Vec2 near = Listen();
    EXPECT_GT(near.y, 2 * near.x);

    source.Object().SetPosition({40, 0, 0});
    const float far = Listen().y;
    EXPECT_NEAR(far / near.y, 0.25, 0.01);

    source.lowPassCutoff = 300;
    EXPECT_LT(Listen().y, 0.9F * far);
}

TEST_F(Sound, LookingForASoundCardPrintsAtMostOneLine) {
    testing::internal::CaptureStderr();
    audio.OpenSoundCard();
    EXPECT_LE(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);
}

TEST_F(Sound, PlaysAndEndsOnTheEngineClockWithNoDevice) {
    const float length = source.clip.Length();
    source.Play();
    runtime.RunFor(length * 2);
    EXPECT_TRUE(source.IsPlaying());

    source.loop = false;
    // Double pitch ends the clip after half its length. Zero time scale does not hold it back, but
    // the paused listener does: 0.4 counts, the paused stretch does not, and 0.2 more passes 0.5.
    source.pitch = 2;
    source.Play();
    Time::SetScale(0);
    runtime.RunFor(length * 0.4);

    audio.listenerPaused = true;
    runtime.RunFor(length);
    EXPECT_TRUE(source.IsPlaying());

    audio.listenerPaused = false;
    runtime.RunFor(length * 0.2);
    EXPECT_FALSE(source.IsPlaying());
}

} // namespace
} // namespace engine
