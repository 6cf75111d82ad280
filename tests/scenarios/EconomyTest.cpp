/*
 * Plays the idle scene by touch and checks the economy: upgrades, boosters, income, milestones
 * with their chests, and what survives a restart. Start puts round numbers into the configs before
 * each launch, so the expected prices and payments can be worked out by hand. The helpers then
 * earn, watch videos or bring a milestone close, and wait for the game to respond instead of
 * assuming a moment. Restart launches again without touching the records, which shows what was
 * really saved.
 */
#include "core/scenes/ISceneService.h"
#include "engine/assets/Config.h"
#include "engine/storage/Preferences.h"
#include "game/car/CarPlayerActor.h"
#include "game/car/PlayerCarServices.h"
#include "game/chests/MilesSystem.h"
#include "game/config/LevelConfigLoader.h"
#include "game/idle/BoostersService.h"
#include "game/idle/CarStaminaSystem.h"
#include "game/idle/PlayerCarSkinChanger.h"
#include "game/tuning/CarAttachments.h"
#include "tests/scenarios/Scenario.h"

namespace scenarios {
namespace {

using game::BoosterType;
using game::LootRarity;
using game::UpgradeType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// A spot on the screen clear of the buttons, where holding a finger makes the car drive.
constexpr engine::Vec2 ROAD{270, 480};

/// Upgrades, boosters and chests, on a table of round numbers that no designer will change.
class Economy : public Scenario {
protected:
    /// `prepare` edits the records and the configs first. No milestone comes unless it says so.
    void Start(const std::function<void()>& prepare = [] {}) {
        // `prepare` runs last, so it can override the defaults set before it, such as the
        // postponed chests.
        Launch("Idle", [&] {
            UseRoundNumbers();
            SkipTuningTutorial();
            PostponeChests();
            prepare();
        });
        WaitForScene("Idle");
    }

    void Restart() {
        // The round numbers are applied again, so that values after the restart are worked out
        // from the same table. What `prepare` did is not repeated.
        Launch("Idle", UseRoundNumbers);
        WaitForScene("Idle");
    }

    void WatchVideo(const std::string& button) {
        Press(button);
        Press("HouseSpot/closeButton");
        game->Step(0.5);
    }

    /// The money that one income tick of a new drive brings.
    float EarnOnce() {
        // Read before the finger goes down, so the first change is a whole tick. Lifting the
        // finger straight after it keeps a second tick out of the difference.
        const float before = Money();
        game->Down(ROAD);
        WaitUntil("an income tick", [&] { return Money() != before; });
        game->Up();
        return Money() - before;
    }

    void ReachMilestone() {
        // The first milestone lies just ahead of the car and the second out of reach, so one call
        // brings one offer.
        Miles().upcomingChests = {Miles().distance + 0.005F, FAR_AWAY};
        WaitUntil("the offer", [this] { return game->CanTap("FreeCard/claimButton"); });
    }

    void WaitForCards() {
        WaitUntil("the cards", [this] { return game->CanTap("ChestRewardPopup/claimButton"); });
    }

    void ClaimCards() {
        Press("ChestRewardPopup/claimButton");
        WaitUntil("the road", [] { return playtest::Popups().empty(); });
    }

    static bool Runs(BoosterType type) { return Service<game::BoostersService>().IsActive(type); }

private:
    static void UseRoundNumbers() {
        // With a step of 1.5 the prices run 100, 150, 225. Shown power is speedMin plus speedBase,
        // 30 + 80 = 110, and each level adds 5. Videos are offered from level 2.
        auto& table = engine::EditConfig<game::CarUpgradeConfig>("projects/pebble/upgrades");
        table.minLevelForRvBuy = 2;
        table.staminaPrice = table.speedPrice = table.incomePrice = 100;
        table.staminaPriceStep = table.speedPriceStep = table.incomePriceStep = 1.5F;
        table.staminaBase = table.incomeBase = 10;
        table.staminaStep = table.speedStep = table.incomeStep = 5;
        table.speedMin = 30;
        table.speedBase = 80;

        auto& chests = engine::EditConfig<game::ChestsConfigAssets>(game::ChestsConfigAssets::FILE);
        // Drops the rows that were loaded, so the three added below are the whole table. The free
        // card gives one level of income and the video card three of power.
        chests = {};
        for (const LootRarity rarity : {LootRarity::Common, LootRarity::Rare, LootRarity::Epic}) {
            game::ChestData row;
            row.freeReward = rarity;
            row.freeUpgradeType = UpgradeType::Income;
            row.freeUpgradeValue = 1;
            row.rvReward = LootRarity::Legendary;
            row.rvUpgradeType = UpgradeType::Power;
            row.rvUpgradeValue = 3;
            chests.Add(row);
        }
    }
};

TEST_F(Economy, UpgradesAreBoughtAtTheirPricesOrForAVideoAndKept) {
    const struct {
        std::string card;
        const char *firstValue, *lastValue;
    } cases[] = {
        {"StaminaUpgrade/", "10.0 s", "25.0 s"},
        {"PowerUpgrade/", "110 mph", "125 mph"},
        {"IncomeUpgrade/", "10 $", "25 $"},
    };

    for (const auto& [card, firstValue, lastValue] : cases) {
        Start([] { Money() = 250; });
        EXPECT_EQ(game->Text(card + "upgradeText"), firstValue);

        Press(card + "currencyBuy");
        EXPECT_EQ(game->Text("UIMoneyView/valueText"), "150");
        // A press on a card must not count as holding the road.
        EXPECT_FALSE(Service<game::CarStaminaSystem>().InUse());

        // The second level costs 100 * 1.5 = 150, which is just what is left of the 250.
        Press(card + "currencyBuy");
        EXPECT_EQ(Money(), 0);
        EXPECT_FALSE(game->CanTap(card + "currencyBuy"));
        EXPECT_EQ(game->Text(card + "rvBuy/price"), "225");

        WatchVideo(card + "rvBuy");
        Restart();
        // Two levels bought and one from the video, on top of level 1. Three steps of 5 take the
        // value from 10 to 25, or from 110 to 125.
        EXPECT_EQ(game->Text(card + "level"), "Level 4");
        EXPECT_EQ(game->Text(card + "upgradeText"), lastValue);
        EXPECT_EQ(Money(), 0);
    }
    EXPECT_EQ(Project().raceRating, 4);
}

TEST_F(Economy, TheFirstLevelsCannotBeHadForAVideo) {
    // One short of the first price. At level 1 the video is not offered either, so the player has
    // to drive for the money.
    Start([] { Money() = 99; });

    EXPECT_FALSE(game->CanTap("PowerUpgrade/currencyBuy"));
    EXPECT_FALSE(game->CanTap("PowerUpgrade/rvBuy"));

    EarnOnce();
    EXPECT_TRUE(game->CanTap("PowerUpgrade/currencyBuy"));
}

TEST_F(Economy, TheIncomeBoosterDoublesThePayUntilItsTimerEnds) {
    Start([] { Money() = 100; });

    WatchVideo("IncomeBooster/useButton");
    // WatchVideo lets half a second pass after the video closes, so the timer is already below 30.
    EXPECT_EQ(game->Text("IncomeBooster/BoosterTimer/label"), "00:29");
    EXPECT_FALSE(game->CanTap("IncomeBooster/useButton"));
    // A tick pays 10 for each of two sides, and the booster doubles the 20. After the upgrade it
    // is 15 a side: 60 with the booster and 30 without.
    EXPECT_EQ(EarnOnce(), 40);

    Press("IncomeUpgrade/currencyBuy");
    EXPECT_EQ(EarnOnce(), 60);

    game->Step(30);
    EXPECT_EQ(EarnOnce(), 30);
    EXPECT_TRUE(game->CanTap("IncomeBooster/useButton"));
}

TEST_F(Economy, SpeedAndStaminaBoostersLiftTheLimitAndStopFatigue) {
    Start([] { Money() = 100; });
    WatchVideo("SpeedBooster/useButton");
    Press("StaminaUpgrade/currencyBuy");
    // This head start makes the speed booster end before the stamina booster, so the time between
    // the two ends can be looked at.
    game->Step(3);
    WatchVideo("StaminaBooster/useButton");

    game->Down(ROAD);
    WaitUntil(
        "a speed far over the limit", [] { return playtest::Car()->speed > 140; }, 20);
    EXPECT_EQ(Service<game::CarStaminaSystem>().Stamina(), 0);

    // The super car waits for the last of the main boosters.
    WaitUntil(
        "the speed booster's end", [] { return !Runs(BoosterType::Speed); }, 30);
    // Stamina is still boosted here, so the super car shows no timer yet.
    EXPECT_EQ(game->Text("CooldownTimer/label"), std::nullopt);
    WaitUntil("the stamina booster's end", [] { return !Runs(BoosterType::Stamina); });

    game->Step(1);
    // The finger has been down since the start of the drive, so fatigue builds up as soon as the
    // booster is gone.
    EXPECT_GT(Service<game::CarStaminaSystem>().Stamina(), 0);
    EXPECT_EQ(game->Text("CooldownTimer/label"), "FREE");
}

TEST_F(Economy, TheSuperCarComesForAVideoOrFreeAfterItsCooldown) {
    Start();
    const auto& skin = *Service<game::IdlePlayerCarService>()
                            .Player()
                            ->Object()
                            .GetInChildren<game::PlayerCarSkinChanger>();

    WatchVideo("SuperCarBooster/useButton/adsButton");
    EXPECT_TRUE(skin.superCarBody->IsActive());
    EXPECT_FALSE(skin.regularBody->IsActive());
    EXPECT_FALSE(game->CanTap("SpeedBooster/useButton"));
    // The super car pays 1.3 times the usual 20.
    EXPECT_FLOAT_EQ(EarnOnce(), 26);

    WaitUntil(
        "the super car's end", [] { return !Runs(BoosterType::SuperCar); }, 31);
    game->Step(0.5);
    EXPECT_TRUE(skin.regularBody->IsActive());
    EXPECT_TRUE(game->CanTap("SpeedBooster/useButton"));
    EXPECT_EQ(game->Text("CooldownTimer/label"), "00:29");

    game->Step(30);
    // After the cooldown the same booster starts straight from its own button, with no video to
    // close.
    Press("SuperCarBooster/useButton");
    EXPECT_TRUE(Runs(BoosterType::SuperCar));
}

TEST_F(Economy, AMilestoneOffersAChestWhoseRewardsAreKept) {
    // Emptying the list undoes the postponement and makes the game draw up its own milestones. The
    // second is twice the first: 2 * 1.0956 = 2.1912.
    Start([] { Miles().upcomingChests.clear(); });
    EXPECT_THAT(Miles().upcomingChests,
                ElementsAre(testing::FloatEq(1.0956F), testing::FloatEq(2.1912F)));

    Miles().distance = 1.09F;
    WaitUntil("the offer", [this] { return game->CanTap("FreeCard/claimButton"); });
    EXPECT_EQ(game->Text("FreeCard/title"), "Common Chest");

    // An eager second tap opens no second chest, and the miles rest meanwhile.
    const float offeredAt = Miles().distance;
    game->Step(1);
    // The point is looked up once, so the second tap lands on the same spot even if the button has
    // gone by then.
    const engine::Vec2 button = game->PointOf("FreeCard/claimButton").value();
    for (int tap = 0; tap < 2; ++tap) {
        game->Down(button);
        game->Up();
    }
    WaitForCards();
    EXPECT_THAT(playtest::Popups(), ElementsAre("ChestRewardPopup"));
    EXPECT_EQ(Miles().distance, offeredAt);

    ClaimCards();
    // The chest brought one level of income, so a tick pays 2 * 15.
    EXPECT_EQ(EarnOnce(), 30);
    EXPECT_GT(Miles().distance, offeredAt);

    const float distance = Miles().distance;
    Restart();
    EXPECT_EQ(Project().income, 1);
    EXPECT_THAT(Project().ownedTuning, testing::Not(IsEmpty()));
    EXPECT_EQ(Miles().claimedBoxes, 1);
    // The car rolls on before and after the restart, so the distance may have grown but must not
    // have shrunk.
    EXPECT_GE(Miles().distance, distance);
}

TEST_F(Economy, AVideoOpensTheBetterChestAndOneWithNoPartsLeftPaysCash) {
    Start([] { Fleet().cars.resize(3); });

    ReachMilestone();
    WatchVideo("RvCard/claimButton");
    ClaimCards();
    EXPECT_EQ(Project().speed, 3);
    EXPECT_THAT(Project().ownedTuning, SizeIs(9));
    EXPECT_EQ(Money(), 0);

    // Owning all the parts that can be unlocked leaves the next chest nothing to give but money.
    Project().ownedTuning =
        Service<game::IPlayerCarService>().Attachments()->GetAllUnlockablePairs();
    ReachMilestone();
    Press("FreeCard/claimButton");
    WaitForCards();
    EXPECT_EQ(game->Text("moneyValue"), "48,000");

    // The cards are shown but not claimed. The money has to be there all the same, so it is
    // granted before the player presses the button.
    Restart();
    EXPECT_EQ(Money(), 48000);
}

TEST_F(Economy, ChestRowsStartOverAndADismissedChestIsLost) {
    Start();

    // After the third row the table starts over, and its first row comes up twice before the
    // second.
    for (const char* chest : {"Common", "Rare", "Epic", "Common", "Common", "Rare"}) {
        ReachMilestone();
        EXPECT_EQ(game->Text("FreeCard/title"), std::string(chest) + " Chest");

        Press("ClaimChestPopup/closeButton");
        WaitUntil("the road", [] { return playtest::Popups().empty(); });
    }
    EXPECT_THAT(Project().ownedTuning, IsEmpty());
}

TEST_F(Economy, MilesSurviveTheBackgroundAndAMilestoneWaitsOutASceneSwitch) {
    // So far along, one frame's way is less than a step of the stored float.
    Start([] {
        // Near 9000 a float moves in steps of about 0.001, while a sixtieth of a second at 30 mph
        // covers about 0.00014 mile. Added to the float frame by frame, such a distance would be
        // rounded away.
        Miles().distance = 9000;
        Miles().upcomingChests = {9500, 9600};
    });
    game->Step(10);
    EXPECT_GT(Miles().distance, 9000.05F);

    // Stands in for the app going to the background, after which the stored text must hold the
    // very distance in memory.
    engine::Runtime::Current().OnSuspend.Invoke();
    game::MilesSavable stored;
    engine::FromSaveText(
        engine::PerRun<engine::Preferences>().GetString(std::string(game::MilesSavable::STORE_KEY)),
        stored, "the store");
    EXPECT_EQ(stored.Value().distance, Miles().distance);

    Service<core::ISceneService>().SwitchScene(core::SceneKey::Garage);
    // The milestone is already behind the car while the switch to the garage is under way. The
    // offer must hold off until the idle scene is back, where the last press finds it.
    Miles().upcomingChests.front() = 1;
    WaitForScene("Garage");
    EXPECT_THAT(playtest::Popups(), IsEmpty());

    Service<core::ISceneService>().SwitchScene(core::SceneKey::Idle);
    Press("FreeCard/claimButton");
}

} // namespace
} // namespace scenarios
