/*
 * Checks how the idle scene offers the next car and how its project list switches between owned
 * ones. StartAfterSeventhWin writes the save inside the launch callback. The tests then press
 * through the real buttons and compare the screen with the fleet in the save and the level config
 * that the game has cached.
 */
#include "game/config/LevelConfigLoader.h"
#include "tests/scenarios/Scenario.h"

namespace scenarios {
namespace {

using testing::HasSubstr;

class Projects : public Scenario {
protected:
    static std::string CurrentCar() { return Service<game::LevelConfigLoader>().GetCached().car; }

    /// With `owned` cars, the last of them current and seven races up its ladder.
    void StartAfterSeventhWin(int owned) {
        Launch("Idle", [owned] {
            SkipTuningTutorial();
            Miles() = {.distance = 50, .latestClaimedOnDistance = 50, .upcomingChests = {60, 70}};
            Fleet().cars.resize(owned);
            Fleet().selectedCarIndex = owned - 1;
            // raceDone is the number of the race to come, so 8 means seven wins.
            Project().raceDone = 8;
            // The label counts from one, so 11 reads "Level 12" and marks the first car apart from
            // one still at "Level 1".
            Fleet().cars.front().income = 11;
        });
        WaitForScene("Idle");
    }

    void Select(const std::string& card) {
        Press("UIProjectOpenButton");
        Press(card + "/selectButton");
        // The scene left behind is called "Idle" too, so waiting at once could be satisfied by the
        // old one.
        game->Step(0.5);
        WaitForScene("Idle");
    }
};

TEST_F(Projects, TheFirstOfferIsPointedOutAndOpensTheSecondCar) {
    StartAfterSeventhWin(1);
    game->Step(6);
    EXPECT_FALSE(game->CanTap("changeSceneButton")) << "dimmed until the mechanic has spoken";
    EXPECT_FALSE(game->CanTap("goRaceButton"));
    EXPECT_EQ(game->Text("ratingText"), "1");

    Press("clickable");
    Press("changeSceneButton");
    WaitForScene("Slot");

    EXPECT_EQ(CurrentCar(), "Cars/dart");
    EXPECT_THAT(playtest::Popups(), testing::ElementsAre("TutorialPopUp1"));
    EXPECT_THAT(dataFolder.Read("analytics.jsonl"), HasSubstr(R"("tutorial_4":2)"));
}

TEST_F(Projects, LaterOffersNeedNoTutorialAndTheLastCarHasNone) {
    StartAfterSeventhWin(2);
    Press("changeSceneButton");
    WaitForScene("Slot");
    EXPECT_EQ(Fleet().cars.size(), 3);

    // Nine cars are the whole ladder, which leaves nothing to offer.
    StartAfterSeventhWin(9);
    EXPECT_FALSE(game->CanTap("changeSceneButton"));
    EXPECT_TRUE(game->CanTap("goRaceButton"));
}

TEST_F(Projects, TheListSwitchesCarsAndEachKeepsItsProgress) {
    StartAfterSeventhWin(2);
    const auto secondPrice = game->Text("PowerUpgrade/price");

    Select("UIProjectCard");
    EXPECT_EQ(game->Text("IncomeUpgrade/level"), "Level 12");
    EXPECT_NE(game->Text("PowerUpgrade/price"), secondPrice);

    // Listing the second project must not leave it as the one that the game goes by.
    Press("UIProjectOpenButton");
    Press("UIProjectCloseButton");
    EXPECT_EQ(CurrentCar(), "Cars/pebble");

    Select("UIProjectCard[2]");
    EXPECT_EQ(game->Text("IncomeUpgrade/level"), "Level 1");
    EXPECT_TRUE(game->CanTap("changeSceneButton"));
}

} // namespace
} // namespace scenarios
