/*
 * Plays what lies around the driving: consent, settings, dialogs, videos, the curtain and the
 * object pool. Some tests go through the real scenes and compare the journal and the stored values
 * with what is expected. Others use a bench scene with two buttons, built in code and registered
 * just before launch, and call the services directly. Several launch more than once on one data
 * folder, so what an earlier run stored or reported is still there for the next.
 */
#include <map>

#include "content/shell/Dialogs.h"
#include "content/shell/Shell.h"
#include "content/theme/Theme.h"
#include "content/theme/VideoButtons.h"
#include "core/consent/UserConsentManager.h"
#include "core/haptics/IVibrationsService.h"
#include "core/save/AppSavable.h"
#include "core/scenes/CurtainService.h"
#include "core/scenes/ISceneService.h"
#include "engine/assets/AssetFiles.h"
#include "engine/assets/Json.h"
#include "engine/device/Browser.h"
#include "engine/storage/PreferencesFile.h"
#include "tests/scenarios/Scenario.h"
#include "ui/dialog/DialogTutorialSystem.h"
#include "ui/pool/IObjectPool.h"

namespace scenarios {
namespace {

using engine::PerRun;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using ui::PopupKeys;

/// Plays what surrounds the game's scenes, in a scene that holds only two buttons.
class Shell : public Scenario {
protected:
    void LaunchBench() {
        Launch("Bench", [this] { engine::Scenes().Add("Bench", [this] { BuildBench(); }); });
        WaitForScene("Bench");
    }

    /// What is in the store's file, with each value's JSON on one line.
    [[nodiscard]] std::map<std::string, std::string> Store() const {
        // Read from the file rather than from a running game, so the tests quit before they
        // compare. A value that is not a string would make std::get throw.
        engine::Preferences::Values values;
        (void)engine::PreferencesFile::Open(dataFolder.File("preferences.db"), values);

        std::map<std::string, std::string> store;
        for (const auto& [key, value] : values) {
            store[key] = engine::Json::Parse(std::get<std::string>(value)).Compact();
        }
        return store;
    }

    // Counts over the whole test and is not reset by a new launch.
    int rewards = 0;

private:
    void BuildBench() {
        content::AddSceneServices();
        content::AddDialogSystem();

        engine::SceneObject& hud = content::AddScreen("Hud");
        const auto corner = [](engine::Vec2 at) {
            return content::At(at, {}, content::BUTTON_SIZE);
        };

        const auto settings = content::AddButton(hud, "settingsButton", content::Tone::Navy,
                                                 corner(engine::anchor::TOP_LEFT));
        content::OpenOnClick(settings.button, PopupKeys::SETTINGS_POPUP);

        const auto video =
            content::AddVideoButton(hud, "rvButton", "FREE", core::PlacementType::booster_car,
                                    content::Tone::Purple, corner(engine::anchor::TOP_RIGHT));
        // Owned by the HUD object, which each build of the scene makes anew.
        video.listener.receiveRewardEvent.Subscribe(&hud, [this] { ++rewards; });
    }
};

TEST_F(Shell, AsksForConsentOnceAndThenStartsOnTheRoad) {
    Launch();
    game->Step(1);
    // Nothing may be reported before the player has agreed.
    EXPECT_THAT(Journal(), IsEmpty());

    // Quitting in front of the window is no answer.
    Launch();
    Press("acceptButton");
    WaitUntil("the full bar", [this] { return game->Text("progressLabel") == "100%"; });
    // The bar fills while the curtain is still fully closed, so the change of scene stays hidden.
    EXPECT_EQ(playtest::Curtain(), 1);
    WaitForScene("Slot");

    // The reels were not played, yet having reached them is enough for the next launch to begin on
    // the road.
    Launch();
    WaitForScene("Idle");
}

TEST_F(Shell, FirstLaunchesStoreAndReportExactlyWhatTheyShould) {
    const std::string firstLaunch = R"({"event":"first_app_launch","parameters":{}}
{"event":"start_step_tutorial","parameters":{"tutorial_1":1}}
)";
    const std::string secondLaunch = R"({"event":"app_launch","parameters":{}}
)";
    const std::map<std::string, std::string> store{
        {"_Project.Scripts.Infrastructure.Boot.AppSavable",
         R"({"IsFirstLoad":false,"IsAcceptedGDPR":true})"},
        {"First_Entry", "false"},
        {"Ads_Watched", "0"},
        {"Ads_Reward_Loaded", "[]"},
        {"Ads_Reward_Shown", "[]"},
    };

    Launch();
    Press("acceptButton");
    WaitForScene("Slot");
    // The mechanic's appearance brings the tutorial's first step, which the expected journal
    // contains, so quitting earlier would be too soon.
    WaitUntil("the mechanic", [this] { return game->CanTap("clickable"); });
    Quit();
    EXPECT_EQ(Journal(), firstLaunch);
    EXPECT_EQ(Store(), store);

    Launch();
    WaitForScene("Idle");
    Quit();
    EXPECT_EQ(Journal(), firstLaunch + secondLaunch);

    // Leaving the road saves the few metres that the car has rolled.
    auto afterTheRoad = Store();
    // The distance differs from run to run, so the record is checked for its presence and then
    // removed; the rest must match exactly.
    EXPECT_EQ(afterTheRoad.erase("_Project.IdleFeatures.Economy.Data.MilesSavable"), 1);
    EXPECT_EQ(afterTheRoad, store);
}

TEST_F(Shell, ALaunchInALaterSceneStartsVideosAndAnalyticsOnlyWithStoredConsent) {
    // The refusal has to come first: the journal keeps the lines of earlier launches, so an
    // app_launch from the accepted run would still be found.
    for (const bool isAccepted : {false, true}) {
        SCOPED_TRACE(isAccepted);
        // Overrides the consent that Launch grants to a run started in a later scene.
        Launch("Garage", [&] { Saved<core::AppSavable>().IsAcceptedGDPR = isAccepted; });
        WaitForScene("Garage");
        game->Step(1);

        EXPECT_EQ(Service<core::IAdsService>().IsRewardedReady(), isAccepted);
        EXPECT_EQ(Journal().find("app_launch") != std::string::npos, isAccepted);
    }
}

TEST_F(Shell, ConsentLinksOpenTheirPagesAndLeaveTheWindow) {
    std::vector<std::string> opened;
    Launch();
    // Set after Launch because the browser belongs to the run. It records the pages instead of
    // opening them.
    PerRun<engine::Browser>().open = [&](const std::string& page) { opened.push_back(page); };

    Press("termsButton");
    Press("privacyButton");

    EXPECT_THAT(opened, ElementsAre("file://" + engine::AssetPath("legal/terms.html"),
                                    "file://" + engine::AssetPath("legal/privacy.html")));
    EXPECT_TRUE(game->CanTap("acceptButton"));
}

TEST_F(Shell, ConsentSpeaksTheNearestLanguage) {
    // Covers a locale in the wrong case, a region without a text of its own, Hebrew under its
    // older code iw, and an unknown language, which falls back to English.
    const struct {
        const char *locale, *shown, *privacy;
        std::size_t errors;
    } cases[] = {
        {"FR-fr", "fr-FR", "Politique de\nconfidentialité", 0},
        {"pt-BR", "pt-PT", "Política de\nprivacidade", 0},
        {"he-IL", "iw-IL", "מדיניות הפרטיות", 0},
        {"xx-XX", "en-US", "Privacy Policy", 1},
    };
    // The unknown language logs one error, which would otherwise fail the test at the next Quit.
    // The loop checks the exact number itself.
    expectsErrors = true;

    for (const auto& [locale, shown, privacy, errors] : cases) {
        LaunchBench();
        core::UserConsentManager::Instance().ShowGdprUI(false, locale);
        game->Step(0.5);

        EXPECT_EQ(game->Text("languageCodeText"), shown);
        EXPECT_EQ(game->Text("privacyButton/label"), privacy);
        EXPECT_THAT(game->Text("bodyText").value(), HasSubstr("Milepost"));
        EXPECT_EQ(game->Errors().size(), errors);
    }

    Press("acceptButton");
    EXPECT_TRUE(core::UserConsentManager::Instance().GdprConsent());
}

TEST_F(Shell, SettingsPauseTheGameAndSurviveARestart) {
    LaunchBench();
    Press("settingsButton");
    Press("vibrationOffButton");
    Press("soundSlider");
    // The popup stops scaled time and covers the HUD; closing it has to undo both.
    EXPECT_EQ(engine::Time::Scale(), 0);
    EXPECT_FALSE(game->CanTap("settingsButton"));

    const auto volume = game->Text("sliderValueTextMesh");
    // Makes sure that the tap moved the slider, or the check after the restart would pass with the
    // default volume.
    EXPECT_NE(volume, "100%");

    Press("closeButton");
    WaitUntil("the HUD", [this] { return game->CanTap("settingsButton"); });
    EXPECT_EQ(engine::Time::Scale(), 1);

    LaunchBench();
    Press("settingsButton");
    game->Step(0.5);
    EXPECT_EQ(game->Text("sliderValueTextMesh"), volume);
    // Vibration is already off, so the button that turns it off is no longer offered.
    EXPECT_FALSE(game->CanTap("vibrationOffButton"));
    EXPECT_FALSE(Service<core::IVibrationsService>().VibrationEnabled());
}

TEST_F(Shell, DialogTypesCompletesOnATapAndGoesOn) {
    LaunchBench();
    auto& dialogs = Service<ui::DialogTutorialSystem>();
    dialogs.dialogTutorialData = {{{"A first, rather long message.", "Second", "Third"}}};

    std::vector<int> asked;
    int closings = 0;
    dialogs.OnAskedForNextAction.Subscribe(&dialogs, [&](int index) { asked.push_back(index); });
    dialogs.OnFullDialogShowed.Subscribe(&dialogs, [&] { ++closings; });

    dialogs.ShowTutorial(0, ui::TutorialType::Tutorial2);
    game->Step(0.1);
    // After a tenth of a second, anything from "A " to "A first" will do, so the test doesn't
    // depend on the exact typing speed.
    EXPECT_THAT(game->Text("text").value(), testing::MatchesRegex("A f?i?r?s?t?"));

    // The first tap just completes the message; it takes a second one to ask for the next.
    game->Tap("clickable");
    EXPECT_EQ(game->Text("text"), "A first, rather long message.");
    EXPECT_THAT(asked, IsEmpty());

    game->Tap("clickable");
    EXPECT_THAT(asked, ElementsAre(0));

    // Moving on in the middle of a message neither repeats it nor skips the next.
    dialogs.HidePopup([&] { dialogs.ShowPopup(true, [&] { dialogs.ShowNextMessage(); }); });
    game->Step(2);
    EXPECT_EQ(game->Text("text"), "Third");

    // The last message is already typed out, so this tap closes the dialog, and it must report
    // that once.
    game->Tap("clickable");
    game->Step(1);
    EXPECT_EQ(closings, 1);
    EXPECT_THAT(playtest::Popups(), IsEmpty());
}

TEST_F(Shell, BubbleNeverShieldsTheHudAndClosesEvenWhenHidden) {
    LaunchBench();
    auto& dialogs = Service<ui::IDialogTutorialSystem>();
    dialogs.ShowTutorial(0, ui::TutorialType::Tutorial2, false);

    Press("settingsButton");
    // The bubble is still open beneath the settings, so the press above reached the HUD past it.
    EXPECT_THAT(playtest::Popups(), ElementsAre("TutorialPopUp2", "SettingsPopup"));
    Press("closeButton");
    WaitUntil("the HUD", [this] { return game->CanTap("settingsButton"); });

    dialogs.HidePopup();
    game->Step(1);
    // The bubble is hidden by now, and finishing must still remove it from the open popups.
    dialogs.FinishDialogTutorial();
    EXPECT_THAT(playtest::Popups(), IsEmpty());
}

TEST_F(Shell, VideoPaysOnlyWhenWatchedToItsEnd) {
    LaunchBench();
    // The bench does not start the ads by itself, and the step after it gives the first video time
    // to get ready.
    Service<core::IAdsService>().Init();
    game->Step(1);

    Press("rvButton");
    Press("skipButton");
    game->Step(1);
    EXPECT_EQ(rewards, 0);

    Press("rvButton");
    // Named by its path, as closeButton alone is also the name of the one in the settings.
    Press("HouseSpot/closeButton");
    game->Step(1);
    EXPECT_EQ(rewards, 1);
}

TEST_F(Shell, CurtainWaitsForItsBlockersAndLoadsOnce) {
    LaunchBench();
    auto& scenes = Service<core::ISceneService>();
    auto& curtain = Service<core::CurtainService>();

    int loads = 0;
    // Each load would add two more blockers and raise the count, so a second load could not go
    // unnoticed.
    engine::Scenes().OnSceneLoaded.Subscribe(&curtain, [&] {
        ++loads;
        curtain.AddBlocker();
        curtain.AddBlocker();
    });

    // With scaled time stopped, as behind a popup, the curtain still has to move.
    engine::Time::SetScale(0);
    const auto restart = scenes.RestartSceneAsync();
    // Asked for while the first restart is under way, so it must not lead to another load.
    scenes.RestartSceneAsync();
    EXPECT_FALSE(game->CanTap("settingsButton"));

    game->Step(3);
    EXPECT_EQ(loads, 1);
    // Three seconds are ample for the load, so it is the blockers that keep the curtain closed.
    EXPECT_EQ(playtest::Curtain(), 1);

    // A single call clears both blockers, and a quarter of a second is then enough to lift the
    // curtain and end the restart.
    curtain.RemoveBlockers();
    game->Step(0.25);
    EXPECT_EQ(playtest::Curtain(), 0);
    EXPECT_FALSE(restart.IsRunning());
}

TEST_F(Shell, PopupsAndPooledObjectsOutliveTheirScene) {
    const engine::Template coin{"Coin",
                                [](auto& root) { root.template Add<ui::PoolableBehaviour>(); }};
    LaunchBench();

    auto& pool = Service<ui::IObjectPool>();
    const engine::Handle<ui::PoolableBehaviour> kept = pool.GetObject<ui::PoolableBehaviour>(coin);
    const engine::Handle<ui::PoolableBehaviour> moved = pool.GetObject<ui::PoolableBehaviour>(coin);
    // Under the HUD the object belongs to the scene and is destroyed with it, while the other one
    // stays with the pool.
    moved->Object().SetParent(engine::SceneObject::FindInScene("Hud"));

    Service<ui::IDialogTutorialSystem>().ShowTutorial(0, ui::TutorialType::Tutorial1);
    Press("settingsButton");
    Service<core::ISceneService>().RestartSceneAsync();
    game->Step(2);

    // The tutorial's popup goes with its scene, but the settings stay open across the restart and
    // can still be closed.
    EXPECT_THAT(playtest::Popups(), ElementsAre("SettingsPopup"));
    Press("closeButton");
    game->Step(1);
    EXPECT_THAT(playtest::Popups(), IsEmpty());

    // The handle notices that its object is gone and turns false instead of dangling.
    EXPECT_FALSE(moved);
    kept->Release();
    // The order matters: the first request takes back the released object, and as that one is then
    // in use, the second must get another.
    EXPECT_EQ(kept, pool.GetObject<ui::PoolableBehaviour>(coin));
    EXPECT_NE(kept, pool.GetObject<ui::PoolableBehaviour>(coin));
}

} // namespace
} // namespace scenarios
