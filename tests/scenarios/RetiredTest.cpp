/*
 * Plays two demos by touch and checks what the player would see and hear. One fixture waits for
 * its demo's menu, and calling its Start a second time restarts the demo on the same data folder,
 * which is how a test sees what was kept. The other launches in SetUp, as none of its tests needs
 * a second run. Sound is checked on the audio sources themselves, by their volume and by whether
 * they play.
 */
#include "engine/audio/AudioSource.h"
#include "engine/scene/Find.h"
#include "retired/template/SoundManager.h"
#include "tests/scenarios/Scenario.h"
#include "ui/widgets/ClaimCoins.h"

namespace scenarios {
namespace {

using retired::SoundManager;

class TemplateDemo : public Scenario {
protected:
    // Hides the two-argument Start of Scenario, which LaunchDemo still calls, so this does not
    // recurse.
    void Start() {
        LaunchDemo("template");
        WaitUntil("the menu", [this] { return game->CanTap("playButton"); });
    }
};

TEST_F(TemplateDemo, KeepsCoinsLevelAndSwitchesOverARestart) {
    Start();
    EXPECT_EQ(playtest::Scene(), "Level2");
    Press("MusicToggle");
    Press("playButton");
    Press("winButton");
    Press("nextLevelButton");
    game->Step(0.2);
    EXPECT_EQ(engine::FindComponents<ui::UICoin>().size(), 12);

    // The next level, a retry and a new start each lead to their own scene for the same place.
    WaitForScene("Level1");
    Press("playButton");
    Press("loseButton");
    Press("restartLevelButton");
    WaitForScene("Level2");

    Start();
    EXPECT_EQ(playtest::Scene(), "Level3");
    EXPECT_EQ(game->Text("balanceText"), "15");
    EXPECT_EQ(game->Text("levelText"), "LEVEL 2");
    // The single tap on MusicToggle has to outlast the restart, without taking the sound effects
    // with it.
    EXPECT_FALSE(SoundManager::Instance()->MusicEnable());
    EXPECT_TRUE(SoundManager::Instance()->SoundEnable());
}

TEST_F(TemplateDemo, ARetryNeverCostsMoreThanThereIs) {
    Start();
    Press("playButton");
    Press("loseButton");
    Press("restartLevelButton");
    EXPECT_EQ(game->Text("balanceText"), "0");
}

TEST_F(TemplateDemo, MutedMusicPlaysOnAndAPausedSoundIsKept) {
    Start();
    SoundManager& sounds = *SoundManager::Instance();
    sounds.SetMusicEnable(false);
    sounds.PlayMusic("music_driving", 0.5F);

    const auto& music = sounds.Object().Descendant("music_driving").Require<engine::AudioSource>();
    // Muting brings the volume to 0 but keeps the 0.5 that was asked for, which returns on
    // enabling.
    EXPECT_EQ(music.volume, 0);
    sounds.SetMusicEnable(true);
    EXPECT_EQ(music.volume, 0.5F);

    const int paused = sounds.PlaySound("upgrade", 1);
    const int ended = sounds.PlaySound("button_press", 1);
    sounds.PausePlayingClip(paused);
    game->Step(5);
    // Five seconds end button_press but not the paused upgrade. The new number follows the last
    // one, so the number of an ended clip is not handed out again.
    EXPECT_EQ(sounds.PlaySound("horn", 1), ended + 1);

    sounds.UnpausePlayingClip(paused);
    EXPECT_TRUE(sounds.IsClipPlaying(paused));
    EXPECT_FALSE(sounds.IsClipPlaying(ended));
}

class PanelsDemo : public Scenario {
protected:
    void SetUp() override { LaunchDemo("panels"); }
};

TEST_F(PanelsDemo, PanelsWrapBothWays) {
    Press("previousButton");
    EXPECT_EQ(game->Text("panelUGUI"), "Panel 35");

    for (int panel = 1; panel <= 36; ++panel) {
        game->Tap("nextButton");
        // The 35th tap gives (35 - 1) % 35 + 1 = 35, and the 36th gives 1 again.
        ASSERT_EQ(game->Text("panelUGUI"), fmt::format("Panel {}", (panel - 1) % 35 + 1));
    }
}

TEST_F(PanelsDemo, AButtonGrowsUnderTheFingerClicksAndUnfoldsItsEntry) {
    game->Step(1);
    const engine::SceneObject& head = *engine::SceneObject::FindInScene("SetHeight");
    const engine::Vec2 folded = game->PointOf("SetHeight").value();
    const auto isPlaying = [](const char* object) {
        return engine::SceneObject::FindInScene(object)
            ->GetInChildren<engine::AudioSource>()
            ->IsPlaying();
    };

    game->Down(folded);
    EXPECT_FLOAT_EQ(head.LocalScale().x, 1.03F);
    // While the finger is down the button's own source plays; AudioService is heard after the
    // release.
    EXPECT_TRUE(isPlaying("SetHeight"));
    EXPECT_FALSE(isPlaying("AudioService"));

    game->Up();
    game->Step(0.02);
    EXPECT_EQ(head.LocalScale().x, 1);
    EXPECT_TRUE(isPlaying("AudioService"));
    EXPECT_TRUE(game->Text("noteText"));
    EXPECT_LT(game->PointOf("SetHeight")->y, folded.y);

    Press("SetHeight");
    EXPECT_FALSE(game->Text("noteText"));
    EXPECT_EQ(game->PointOf("SetHeight"), folded);
}

} // namespace
} // namespace scenarios
