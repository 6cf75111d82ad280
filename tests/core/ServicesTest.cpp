/*
 * Runs the save, audio, vibration and pause services on a real engine runtime over a temporary
 * data folder. The fixture builds a project scene with installers, and tests resolve services by
 * type from that scene's container. Restart replaces the runtime but keeps the folder, so a
 * setting read back afterwards has come through the stored preferences.
 */
#include <gmock/gmock.h>

#include "core/audio/AudioService.h"
#include "core/audio/AudioServiceInstaller.h"
#include "core/haptics/VibrationService.h"
#include "core/haptics/VibrationServiceInstaller.h"
#include "core/pause/PauseService.h"
#include "core/save/SavableValue.h"
#include "core/save/SaveSystemInstaller.h"
#include "engine/audio/Audio.h"
#include "engine/device/Rumble.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/storage/DataFolder.h"
#include "tests/support/TempFolder.h"

namespace core {
namespace {

using engine::PerRun;

struct Laps : SavableData<int> {
    static constexpr std::string_view STORE_KEY = "Tests.Laps";
};

class Services : public testing::Test {
protected:
    Services() { Restart(); }

    void Restart() {
        // The old run ends before the new one begins, so references taken from Get or Store must
        // be fetched again after a restart.
        runtime.emplace();
        PerRun<engine::DataFolder>().Open(folder.Path());
        engine::Scenes().BuildProject([] {
            auto& project = engine::SceneObject::Create("Project");
            project.Add<SaveSystemInstaller>();
            project.Add<AudioServiceInstaller>().audioService =
                project.Add<AudioService>(AudioProvider::AddTo(project));
            project.Add<VibrationServiceInstaller>().vibrationService =
                project.Add<VibrationService>();
        });
        runtime->RunFor(0.1);
    }

    template <class T>
    static T& Get() {
        return engine::Scenes().ProjectContainer().Resolve<T>();
    }

    static engine::Preferences& Store() { return PerRun<engine::Preferences>(); }

    // Members are destroyed in reverse order, so the runtime ends while its folder and the log
    // recorder still exist. The recorder also keeps its entries across restarts.
    support::TempFolder folder;
    engine::LogRecorder log;
    std::optional<engine::Runtime> runtime;
};

TEST_F(Services, ARecordIsOneSharedInstanceThatAnnouncesOnlyChanges) {
    auto& saves = Get<ISaveService>();
    Laps& laps = saves.GetData<Laps>();
    int changes = 0;
    laps.OnChanged.Subscribe(&*runtime, [&] { ++changes; });

    laps.SetValue(3);
    laps.SetValue(3);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(saves.GetData<Laps>().Value(), 3);

    // Saving a separate record passes its value to the shared one, so the reference taken earlier
    // reads 8.
    Laps other;
    other.SetValue(8);
    saves.SaveData(other);
    EXPECT_EQ(laps.Value(), 8);

    Restart();
    EXPECT_EQ(Get<ISaveService>().GetData<Laps>().Value(), 8);
    EXPECT_TRUE(Get<ISaveService>().DeleteData<Laps>());
    EXPECT_EQ(Get<ISaveService>().GetData<Laps>().Value(), 0);
}

TEST_F(Services, ADamagedRecordIsKeptAsideAndTheGameStartsAfresh) {
    const std::string key(AudioSavable::STORE_KEY);
    // Valid JSON with one unreadable member. The readable SoundVolume of 5 must be dropped too,
    // which is why 100 is expected below.
    const char* halfReadable = R"({"_value": {"SoundVolume": 5, "MusicVolume": "loud"}})";

    for (const char* text : {"{\"_value\": {", halfReadable}) {
        Store().SetString(key, text);
        Restart();
        EXPECT_EQ(Get<IAudioService>().SoundVolume(), 100);

        // Another restart shows that the copy set aside was stored and not just held by the run
        // that found the damage.
        Restart();
        EXPECT_EQ(Store().GetString(key + ".damaged"), text);
    }
    // One error for each of the two texts: the second restart of a round finds a good record and
    // adds none.
    EXPECT_EQ(log.Errors().size(), 2);
}

TEST_F(Services, ASavableValueWritesItsDefaultAndSurvivesDamage) {
    SavableValue<bool>("flag", true).SetValue(false);
    const SavableValue<bool> flag("flag", true);
    EXPECT_FALSE(flag.Value());
    EXPECT_TRUE(flag.PrevValue());

    // Text that is no number gives way to the default, which is written at once, while the old
    // text moves to a key ending in ".damaged".
    Store().SetString("coins", "many");
    EXPECT_EQ(SavableValue<int>("coins", 5).Value(), 5);
    EXPECT_EQ(Store().GetString("coins"), "5");
    EXPECT_EQ(Store().GetString("coins.damaged"), "many");

    EXPECT_THROW(SavableValue<int>(""), std::invalid_argument);
}

TEST_F(Services, TheVolumeSurvivesARestartAtBothSourceAndMixer) {
    Get<IAudioService>().ChangeSoundVolume(30);
    EXPECT_EQ(engine::Json::Parse(Store().GetString(AudioSavable::STORE_KEY)).Compact(),
              R"({"_value":{"IsSoundOn":true,"IsMusicOn":true,)"
              R"("SoundVolume":30.0,"MusicVolume":100.0}})");

    Restart();
    // A volume of 30 out of 100 is 0.3 at the source and 20 * log10(0.3) = -10.46 decibels at the
    // mixer.
    const auto source = Get<AudioService>().Object().Require<AudioProvider>().sfxSource;
    EXPECT_FLOAT_EQ(source->volume, 0.3F);
    EXPECT_NEAR(PerRun<engine::Audio>().GroupLevel("volume"), -10.46, 0.01);

    Get<IAudioService>().PlaySound("unknown");
    EXPECT_EQ(log.Count("Audio clip is null"), 1);
    EXPECT_FALSE(source->IsPlaying());

    Get<IAudioService>().PlaySound(SoundKeys::UPGRADE);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(Services, HapticsStayOffAcrossARestart) {
    Get<IVibrationsService>().DisableVibration();
    Restart();

    int pulses = 0;
    PerRun<engine::Rumble>().OnPulse.Subscribe(&*runtime, [&] { ++pulses; });
    Get<IVibrationsService>().PlayVibration(HapticTypes::LightImpact);
    EXPECT_EQ(pulses, 0);

    Get<IVibrationsService>().EnableVibration();
    Get<IVibrationsService>().PlayVibration(HapticTypes::LightImpact);
    EXPECT_EQ(pulses, 1);
}

TEST_F(Services, OnlyAChangeOfPauseTouchesTheTimeScale) {
    PauseService pause;
    // A scale that is neither 0 nor 1 shows whether Unpause wrote to it without a pause before it.
    engine::Time::SetScale(0.1F);
    pause.Unpause();
    EXPECT_EQ(engine::Time::Scale(), 0.1F);

    pause.Pause();
    pause.Pause();
    EXPECT_EQ(engine::Time::Scale(), 0);
    EXPECT_EQ(log.Count("Game Paused"), 1);

    // Leaving a pause sets the scale to 1 and does not bring back the earlier 0.1.
    pause.Unpause();
    EXPECT_EQ(engine::Time::Scale(), 1);
}

} // namespace
} // namespace core
