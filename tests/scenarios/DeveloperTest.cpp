/*
 * Drives the developer panel by touch and checks what its commands do to money, progress,
 * projects, time scale and stored data. Start launches with the developer flag set, and Command
 * then opens the panel if needed, scrolls to a named row and presses it. The tests read the result
 * from the game's records, its services or the text on the screen.
 */
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "game/config/LevelConfigLoader.h"
#include "game/tuning/shop/TuningTutorialData.h"
#include "tests/scenarios/Scenario.h"

namespace scenarios {
namespace {

class Developer : public Scenario {
protected:
    void Start(const std::string& scene = "Idle") {
        // The flag has to be set before the launch. The first test skips this method to see the
        // game without it.
        options.developer = true;
        Launch(scene);
        WaitForScene(scene);
    }

    /// Drags the list by half its height, and holds still so that it does not fly on.
    void Scroll(float direction) {
        constexpr engine::Vec2 MIDDLE{200, 480};
        game->Down(MIDDLE);
        // Both moves are measured from MIDDLE and do not add up: the finger goes from y 480 to 500
        // and then to 830, or to 460 and then 130.
        for (const float pixels : {20.0F, 350.0F}) {
            game->Move(MIDDLE + engine::Vec2{0, pixels * direction});
        }
        game->Step(0.5);
        game->Up();
    }

    /// Opens the panel, finds the command's row and presses it.
    void Command(const std::string& name) {
        const std::string button = "/" + name + "/button";
        if (engine::SceneObject::FindInScene("buttonsPanel") == nullptr) {
            Press("toggleButton");
        }
        // Six drags search one way and the next six come back, so a row is found wherever an
        // earlier command left the list.
        for (int drag = 0; drag < 12 && !game->CanTap(button); ++drag) {
            Scroll(drag < 6 ? -1 : 1);
        }

        Press(button);
        game->Step(1);
    }
};

TEST_F(Developer, ThereIsNoPanelWithoutTheFlag) {
    Launch("Idle");
    WaitForScene("Idle");
    EXPECT_FALSE(game->CanTap("toggleButton"));
}

TEST_F(Developer, CommandsEditTheProgress) {
    Start();
    Command("Tuning");
    EXPECT_TRUE(Saved<game::TuningTutorialData>().IsCompleted);

    for (const char* name : {"AddMoney_10", "AddMoney_100", "AddMoney_10K", "AddMoney_100K"}) {
        Command(name);
    }
    // 10 + 100 + 10,000 + 100,000.
    EXPECT_EQ(Money(), 110110);
    Command("ResetMoney");
    EXPECT_EQ(game->Text("UIMoneyView/valueText"), "0");

    Command("Upgrade_2");
    EXPECT_EQ(game->Text("IncomeUpgrade/level"), "Level 71");
    // These commands set a level and do not add to it, so this one goes down from 71 to 1.
    Command("Upgrade_1");
    EXPECT_EQ(game->Text("IncomeUpgrade/level"), "Level 1");

    for (const char* name : {"AddRating_1", "AddRating_2", "AddPassedRace"}) {
        Command(name);
    }
    EXPECT_EQ(std::pair(Project().raceRating, Project().raceDone), std::pair(12, 2));
    Command("ResetRating");
    Command("ResetPassedRace");
    // A reset leads back to 1, not to 0.
    EXPECT_EQ(std::pair(Project().raceRating, Project().raceDone), std::pair(1, 1));

    Command("SetZeroDistance");
    // Not exactly zero, because the car rolls on while the command is given a second to work.
    EXPECT_LT(Miles().distance, 0.05);
    Command("Add1_2Mile");
    EXPECT_NEAR(Miles().distance, 1.3, 0.1);

    Command("UnlockRandomFromChest");
    EXPECT_EQ(Project().ownedTuning.size(), 1);
    Command("Respawn");

    Command("ResetSaves");
    EXPECT_FALSE(engine::PerRun<engine::Preferences>().HasKey(game::CarSavable::STORE_KEY));
}

TEST_F(Developer, SwitchingProjectsBringsTheirOwnData) {
    Start();
    Command("SetLevel_02");
    EXPECT_EQ(Service<game::LevelConfigLoader>().GetCached().car, "Cars/dart");
    Command("SetLevel_01");
    EXPECT_EQ(Service<game::LevelConfigLoader>().GetCached().car, "Cars/pebble");
    EXPECT_EQ(Fleet().cars.size(), 2);
}

TEST_F(Developer, SpeedCommandsScaleTime) {
    Start();
    // Speed_3 comes last, so the test ends at the normal scale.
    for (const auto& [name, scale] :
         {std::pair("Speed_1", 1.0F / 12), {"Speed_2", 1.0F / 3}, {"Speed_4", 2}, {"Speed_3", 1}}) {
        Command(name);
        EXPECT_FLOAT_EQ(engine::Time::Scale(), scale);
    }
}

TEST_F(Developer, NothingIsUnlockedWhereThereIsNoCar) {
    Start("Garage");
    // Created after the start, so that it counts only messages logged from here on.
    engine::LogRecorder log;
    Command("UnlockRandomFromChest");

    EXPECT_EQ(log.Count("no car"), 1);
    EXPECT_THAT(Project().ownedTuning, testing::IsEmpty());
}

TEST_F(Developer, NoRaceIsOfferedBeyondTheLadder) {
    Start();
    Project().raceDone = 19;
    Fleet().cars.resize(9);
    Command("AddPassedRace");
    Command("AddPassedRace");

    // Command opens the panel but does not close it. This press puts it away, so that an open
    // panel cannot be the reason why the race button is out of reach.
    Press("toggleButton");
    EXPECT_FALSE(game->CanTap("goRaceButton"));
}

} // namespace
} // namespace scenarios
