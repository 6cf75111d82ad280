/*
 * Plays whole races on the game's own clock, through wins, time-outs, wrecks, pauses, nitro, lane
 * changes and gates. A test alters the save and the race config in a `prepare` callback that
 * StartRace hands to Launch. It then steers by touch or lets the playtest driver do it, and reads
 * the outcome from the car, the referee's timer and the screen. Holding the screen takes the left
 * lane and letting go returns to the right one. The save outlasts a second launch within the same
 * test, which the nitro and win tests rely on.
 */
#include <numeric>

#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "game/car/CarPlayerActor.h"
#include "game/car/IPlayerCarService.h"
#include "game/config/LevelConfigLoader.h"
#include "game/race/CarHealth.h"
#include "game/race/RaceCarMovementHandler.h"
#include "game/race/RaceCarNitro.h"
#include "game/race/RaceSceneService.h"
#include "game/race/RatingService.h"
#include "game/race/TrackBuilder.h"
#include "game/traffic/TrafficConfig.h"
#include "tests/scenarios/Scenario.h"
#include "tools/playtest/RaceDriver.h"
#include "ui/pool/PoolableParticle.h"
#include "ui/popups/PopupKeys.h"

namespace scenarios {
namespace {

using engine::Time;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr engine::Vec2 ROAD{270, 480};
constexpr float LANE_SPACING = 3.2F;
// An upper limit in seconds for waits that may span a race, not the time that one should take.
constexpr double WHOLE_RACE = 200;

class Race : public Scenario {
protected:
    [[nodiscard]] static game::RaceSceneService& Referee() {
        return Service<game::RaceSceneService>();
    }
    // Looked up afresh at each call, because a restart or a new launch brings another car. Don't
    // hold the reference across one.
    [[nodiscard]] static engine::SceneObject& Car() {
        return Service<game::IPlayerCarService>().Player()->Object();
    }
    [[nodiscard]] static game::CarHealth& Health() { return Car().Require<game::CarHealth>(); }
    [[nodiscard]] static float Speed() { return playtest::Car()->speed; }

    /// The first race, for `prepare` to change.
    [[nodiscard]] static game::RaceLevelConfig& FirstRace() {
        auto& ladder = engine::EditConfig<game::RaceLevelConfigGroup>("projects/pebble/races");
        return dynamic_cast<game::RaceLevelConfig&>(*ladder.Bindables().front());
    }

    /// With no chest popup to get in the way.
    static void HaveDriven(float miles) {
        Miles().distance = miles;
        Miles().latestClaimedOnDistance = miles;
        // HaveDriven(10), for example, puts the next chests at 15 and 20 miles.
        Miles().upcomingChests = {miles + 5, miles + 10};
    }

    static void ClearTheRoad() {
        engine::EditConfig<game::TrafficConfig>("traffic/race").maxCars = 0;
    }

    void StartRace(const std::function<void()>& prepare = nullptr) {
        Launch("Race", prepare);
        WaitForScene("Race");
    }

    /// Starts behind a left lane that crawls at `speed`, and drives into it.
    void CrashIntoTraffic(int speed, int powerLevel, float healthLeft = 100) {
        StartRace([=] {
            Project().speed = powerLevel;
            FirstRace().trafficSpeed = speed;
            FirstRace().leftTrafficMargin = 0.12F;
            FirstRace().rightTrafficMargin = 0.6F;
        });
        // The approach may take up to a minute, and the clock must not run out before the crash.
        Referee().Timer().Add(60);
        // Full health is 100, so the default takes nothing off and a `healthLeft` of 5 takes 95.
        Health().Damage(Health().GetHealth() - healthLeft, Car().Position());

        game->Down(ROAD);
        // A failed ASSERT ends only this helper, not the test that called it. That is also why the
        // helper returns void.
        ASSERT_TRUE(game->StepUntil([=] { return Health().GetHealth() < healthLeft; }, 60));
        game->Up();
    }

    void CrashIntoSlowMotion() {
        // With 5 health left the hit is fatal, and the slow motion has to follow within 0.6
        // seconds.
        CrashIntoTraffic(20, 0, 5);
        ASSERT_TRUE(game->StepUntil([] { return Time::Scale() < 1; }, 0.6));
    }

    // Takes ten seconds of game time: eight with the driver, whose condition is never met, and two
    // without it so that the car can settle. A forward z above 0.95 means that the car points
    // within about 18 degrees of straight ahead.
    void ExpectToDriveOn() {
        const float from = Car().Position().z;
        (void)playtest::RaceDriver(*game).DriveUntil([] { return false; }, 8);
        game->Step(2);

        EXPECT_GT(Car().Position().z, from + 60);
        EXPECT_GT(Car().Forward().z, 0.95F);
        EXPECT_LT(playtest::Car()->laneOffset, 0.5F);
    }

    void ExpectAFreshRace() {
        // The old scene is called "Race" as well, so only the closed curtain tells that it is
        // being replaced.
        WaitUntil("the curtain", [] { return playtest::Curtain() == 1; });
        WaitForScene("Race");
        EXPECT_LT(Car().Position().z, 100);

        game->Step(3);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_GT(Speed(), 30);
    }

    void ExpectTheIdleDrive() {
        WaitForScene("Idle");
        game->Step(3);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_THAT(playtest::Popups(), IsEmpty());
    }

    // Returns true for a win. The pause button stops being tappable when a race is won, so the
    // condition catches both endings and IsGameOver then tells them apart. Call it while the
    // button can be tapped, or it ends at once.
    [[nodiscard]] bool DriveToTheEnd() {
        const auto isOver = [&] {
            return game::RaceSceneService::IsGameOver() || !game->CanTap("pauseButton");
        };
        EXPECT_TRUE(playtest::RaceDriver(*game).DriveUntil(isOver, WHOLE_RACE));
        return !game::RaceSceneService::IsGameOver();
    }

    [[nodiscard]] std::string TextOf(const std::string& name) {
        // A missing text becomes an empty string, so a comparison fails with a message instead of
        // throwing.
        return game->Text(name).value_or("");
    }
};

TEST_F(Race, TheButtonUnlocksByDistanceAndItsTutorialLeadsIntoTheRace) {
    Launch("Idle", [] {
        const auto& rating =
            engine::LoadConfig<game::RaceRatingConfig>(game::RaceRatingConfig::FILE);
        // Just short of the mark, so the button is still locked on arrival and the drive itself
        // crosses the line. With the mark at 2.5 miles the save starts at 2.47.
        HaveDriven(rating.unlockRaceMiles - 0.03F);
    });
    WaitForScene("Idle");
    EXPECT_EQ(TextOf("unlockAt"), "UNLOCK AT 2.5mi");
    EXPECT_FALSE(game->CanTap("goRaceButton"));

    WaitUntil("the tutorial", [] { return !playtest::Popups().empty(); });
    EXPECT_THAT(playtest::Popups(), ElementsAre("TutorialPopUp2"));
    EXPECT_FALSE(game->CanTap("settingsButton"));
    EXPECT_EQ(TextOf("raceProgressText"), "1/7");

    Press("goRaceButton");
    WaitForScene("Race");
    EXPECT_THAT(playtest::Popups(), IsEmpty());
}

TEST_F(Race, TheTutorialWaitsForTheButtonWhenTheMilesLandOnTheMark) {
    float mark = 0;
    Launch("Idle", [&] {
        mark = engine::LoadConfig<game::RaceRatingConfig>(game::RaceRatingConfig::FILE)
                   .unlockRaceMiles;
        HaveDriven(mark - 1);
    });
    WaitForScene("Idle");

    // Lands exactly on the mark, where a test for "more than" would miss. The field is written
    // directly, so subscribers have to be told by hand.
    Miles().distance = mark;
    Saved<game::MilesSavable>().NotifyChanges();
    WaitUntil("the tutorial", [] { return !playtest::Popups().empty(); });
    Press("goRaceButton");
    WaitForScene("Race");
}

TEST_F(Race, ALowRatingWarnsAndStillLetsTheRaceStart) {
    Launch("Idle", [] {
        HaveDriven(10);
        Project().raceDone = 3;
        Project().raceRating = 3;
    });

    Press("goRaceButton");
    Press("LowRaceRatingPopUp/closeButton");
    EXPECT_EQ(TextOf("difficultyText"), "HARD");

    // Closing the warning doesn't silence it: the next press brings it up again, and its own
    // button starts the race despite a rating of 3 where 6 is required.
    Press("goRaceButton");
    game->Step(0.5);
    EXPECT_EQ(TextOf("requiredRating"), "6");
    Press("LowRaceRatingPopUp/raceButton");
    WaitForScene("Race");
    EXPECT_THAT(playtest::Popups(), IsEmpty());
}

TEST_F(Race, PowerAndPartsRaiseTheRatingUntilItCoversTheNextRace) {
    Launch("Idle", [] { Project().raceDone = 3; });
    auto& ratings = Service<game::RatingService>();

    using enum game::UpgradeType;
    for (const game::UpgradeType bought : {Power, Stamina, Armor, Income, Handling}) {
        ratings.AddRating(bought);
    }
    EXPECT_EQ(ratings.GetRating(), 5);
    EXPECT_EQ(ratings.GetLevel(), 2);

    // One more upgrade past 5 is enough for this race, which asks for 6 in the warning of the test
    // above.
    ratings.AddRating(Power);
    EXPECT_EQ(ratings.GetDifficulty(), "NORMAL");

    // The boundary lies at the highest level itself: at 19 there is still a race to play, at 20
    // there is none.
    Project().raceDone = 19;
    EXPECT_EQ(ratings.GetMaxLevel(), 20);
    EXPECT_TRUE(ratings.HasRaceToPlay());
    Project().raceDone = 20;
    EXPECT_FALSE(ratings.HasRaceToPlay());
}

TEST_F(Race, AWinPaysOpensTheChestAndOffersTheNextRace) {
    for (const bool watchesVideo : {false, true}) {
        StartRace([] { HaveDriven(10); });
        // A copy, because its cash is still compared after the race scene has gone.
        const game::RaceLevelConfig race = Service<game::RaceLevelConfig>();
        const int number = Project().raceDone;
        Project().speed = 3; // For the second race.

        const auto hasBonus = [&] {
            return game->Text("timerValueChangedVisualsText").has_value();
        };
        ASSERT_TRUE(playtest::RaceDriver(*game).DriveUntil(hasBonus, WHOLE_RACE));
        // timeSec[0] is the time at the start, so the first gate grants timeSec[1].
        EXPECT_EQ(TextOf("timerValueChangedVisualsText"), fmt::format("+{}s", race.timeSec[1]));
        ASSERT_TRUE(DriveToTheEnd());

        WaitUntil("the win window", [&] { return game->CanTap("adsCollectButton"); });
        EXPECT_FALSE(game->CanTap("freeCollectButton"));
        // The highlight must reach the three factors in this order. The loop ends with x5 lit, and
        // the tap on the video button below counts on that for its fivefold pay.
        for (const char* cell : {"x2", "x3", "x5"}) {
            WaitUntil(
                cell, [&] { return TextOf("hightlightMultiplier") == cell; }, 2);
        }
        EXPECT_EQ(TextOf("levelTitle"), fmt::format("LEVEL {} COMPLETED", number));

        const float money = Money();
        float paid = 0;
        Saved<game::CurrencySavable>().OnChanged.Subscribe(
            &Referee(), [&](const game::CurrencyData& currency) {
                // Keeps the first gain only, so that later income doesn't blur the amount paid for
                // the race.
                paid = paid > 0 ? paid : currency.money - money;
            });

        if (watchesVideo) {
            game->Tap("adsCollectButton");
            Press("closeButton");
        } else {
            Press("freeCollectButton");
        }
        Press("claimButton");
        EXPECT_EQ(paid, race.cash * (watchesVideo ? 5 : 1));

        ExpectTheIdleDrive();
        EXPECT_EQ(TextOf("raceProgressText"), fmt::format("{}/7", number + 1));
        EXPECT_TRUE(game->CanTap("goRaceButton"));
    }
}

TEST_F(Race, AWinWhoseChestCannotOpenStillPaysAndReturnsToTheIdleDrive) {
    expectsErrors = true;
    StartRace([] {
        HaveDriven(10);
        ClearTheRoad();
        // A single short leg makes the first gate the finish.
        FirstRace().distance = {0.15F};
    });
    const int cash = Service<game::RaceLevelConfig>().cash;
    const float money = Money();
    ASSERT_TRUE(DriveToTheEnd());

    // Replaces the chest popup with a template that builds nothing, so opening it fails. This
    // waits until the race is won, just before the popup is needed.
    engine::RegisterTemplate(std::string("Popups/") + ui::PopupKeys::CHEST_REWARD_POPUP,
                             [](engine::SceneObject&) {});
    Press("freeCollectButton");
    ExpectTheIdleDrive();
    EXPECT_EQ(Money(), money + static_cast<float>(cash));
    EXPECT_EQ(Project().raceDone, 2);
}

TEST_F(Race, AfterATimeOutThePlayerRevivesRestartsOrLeaves) {
    StartRace([] { FirstRace().timeSec[0] = 5; });
    Press("reviveButton");
    EXPECT_EQ(Time::Scale(), 0);

    Press("closeButton");
    WaitUntil("the HUD", [&] { return game->Text("timerValue").has_value(); });
    // Fourteen seconds cover the ten that ExpectToDriveOn uses next.
    EXPECT_EQ(TextOf("timerValue"), "00:14");
    ExpectToDriveOn();

    WaitUntil(
        "the second time-out", [&] { return game->CanTap("restartButton"); }, WHOLE_RACE);
    game->Step(0.5);
    EXPECT_EQ(TextOf("title"), "LEVEL 1 FAILED");
    Press("restartButton");
    ExpectAFreshRace();

    Press("exitButton");
    ExpectTheIdleDrive();
    EXPECT_EQ(Project().raceDone, 1);
}

TEST_F(Race, ThePauseHoldsTheClockAndTheCar) {
    StartRace();
    Press("pauseButton");
    // Gives the pause a moment to take hold before the clock and the position are noted, since
    // both are later compared exactly.
    game->Step(0.1);
    const float seconds = Referee().Timer().SecondsLeft();
    const engine::Vec3 position = Car().Position();

    game->Step(3);
    EXPECT_EQ(Referee().Timer().SecondsLeft(), seconds);
    EXPECT_EQ(Car().Position(), position);
    Press("PausePopup/closeButton");
    ExpectToDriveOn();

    Press("pauseButton");
    Press("PausePopup/restartButton");
    ExpectAFreshRace();

    // The clock must not run out behind the closing curtain.
    WaitUntil(
        "the last moment", [] { return Referee().Timer().SecondsLeft() < 0.15F; }, WHOLE_RACE);
    game->Tap("pauseButton");
    Press("PausePopup/exitButton");
    ExpectTheIdleDrive();
}

TEST_F(Race, TheDeathSequenceLeavesAPauseAndATimeOutAlone) {
    CrashIntoTraffic(20, 0, 5);
    game->Tap("pauseButton");
    // CrashIntoTraffic returns at the moment of the hit, before time slows, so the pause comes
    // first. The slow motion that falls due during this second must not lift the scale off 0.
    EXPECT_FALSE(game->StepUntil([] { return Time::Scale() != 0; }, 1));

    Press("PausePopup/closeButton");
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1F);
    Press("pauseButton");
    // Four seconds outlast the death sequence, which runs to its end under the pause. Closing the
    // popup therefore gives full speed, not the 0.1 of before.
    EXPECT_FALSE(game->StepUntil([] { return Time::Scale() != 0; }, 4));

    Press("PausePopup/closeButton");
    EXPECT_EQ(Time::Scale(), 1);
    ExpectToDriveOn();

    // Now the time-out falls into a death sequence that has just begun. The scale must stay at 0
    // although the sequence would end within the four seconds watched.
    Referee().Timer().Start(0.2F, true);
    Health().DeathDebug();
    game->Step(0.3);
    EXPECT_FALSE(game->StepUntil([] { return Time::Scale() != 0; }, 4));
}

TEST_F(Race, TheSlowMotionEndsWithItsScene) {
    // Leaves the scene in three ways: by a restart during the slow motion, by an exit before it
    // has begun, and by an exit in the middle of it. None may carry a slowed clock into the next
    // scene.
    CrashIntoSlowMotion();
    game->Tap("pauseButton");
    Press("PausePopup/restartButton");
    ExpectAFreshRace();

    // This time it would begin behind the closing curtain.
    Health().DeathDebug();
    game->Tap("pauseButton");
    Press("PausePopup/exitButton");
    EXPECT_FALSE(game->StepUntil([] { return Time::Scale() != 1; }, 1));
    ExpectTheIdleDrive();

    CrashIntoSlowMotion();
    game->Tap("pauseButton");
    Press("PausePopup/exitButton");
    ExpectTheIdleDrive();
}

TEST_F(Race, TheCarDrivesOnAfterALightHitAndACriticalOne) {
    // The slower the traffic, the harder the hit: at 50 the car keeps more than 60 of its 100
    // health, at 10 it drops below that but survives.
    CrashIntoTraffic(50, 0);
    EXPECT_GT(Health().GetHealth(), 60);
    ExpectToDriveOn();

    CrashIntoTraffic(10, 0);
    EXPECT_LT(Health().GetHealth(), 60);
    EXPECT_GT(Health().GetHealth(), 0);
    ExpectToDriveOn();
}

TEST_F(Race, ACarSpunIntoTheRailOrThrownOverItIsPutBackOnTheRoad) {
    for (const float metresAside : {1.7F, 9.0F}) {
        StartRace();
        Referee().Timer().Add(60);
        // Sets the car crosswise, once 1.7 metres to the side and once 9.
        Car().SetPose(Car().Position() + engine::RIGHT * metresAside, engine::Euler(0, 90, 0));
        // Takes 41 off 100, which leaves 59, just under the 60 that the test above uses to tell a
        // critical hit from a light one. The same 59 at the end shows that being put back costs no
        // health.
        Referee().Damage(Car().Position(), 41, true);

        game->Step(4);
        ExpectToDriveOn();
        EXPECT_EQ(Health().GetHealth(), 59);
    }
}

TEST_F(Race, ACarHeldAgainstAnObstacleStaysInItsLaneUntilTheScreenIsReleased) {
    StartRace([] { ClearTheRoad(); });
    Referee().Timer().Add(60);
    Car().Require<game::RaceCarMovementHandler>().maxSpeed = 15;
    game->Down(ROAD);
    game->Step(4);

    auto& wall = engine::SceneObject::Create("wall").Add<engine::BoxCollider>();
    wall.size = {2, 2, 1};
    wall.Object().SetPosition(Car().Position() + Car().Forward() * 8.0F + engine::UP);
    // Measured frame by frame, so that a sudden jump shows even if the car ends up where it was.
    // At 15 km/h, about 4.2 metres a second, a frame at 20 per second covers some 0.21 metres, far
    // below the limit of 1.
    float longestStep = 0;
    for (int frame = 0; frame < 6 * framesPerSecond; ++frame) {
        const engine::Vec3 from = Car().Position();
        game->Step(1.0 / framesPerSecond);
        longestStep = std::max(longestStep, glm::distance(Car().Position(), from));
    }
    EXPECT_LT(longestStep, 1);
    EXPECT_LT(Car().Position().z, wall.Object().Position().z);

    // The wall is 2 wide and the lanes are 3.2 apart, so the other lane is open once the screen is
    // released.
    game->Up();
    ExpectToDriveOn();
}

TEST_F(Race, ADestroyedCarExplodesInSlowMotionAndRespawns) {
    CrashIntoSlowMotion();
    EXPECT_NE(Car().GetInChildren<ui::PoolableParticle>(), nullptr);
    const float seconds = Referee().Timer().SecondsLeft();

    ASSERT_TRUE(game->StepUntil([] { return Time::Scale() == 1; }, 3));
    // The race clock isn't slowed along with the scene: it loses 2.5 seconds while the wait allows
    // only 3. At a tenth of the speed it would lose about 0.3.
    EXPECT_NEAR(seconds - Referee().Timer().SecondsLeft(), 2.5, 0.05);
    EXPECT_EQ(Car().GetInChildren<ui::PoolableParticle>(), nullptr);
    EXPECT_EQ(Health().GetHealth(), Health().GetMaxHealth());
    ExpectToDriveOn();
}

TEST_F(Race, AWreckShowsNoSpeed) {
    StartRace();
    game->Step(3);
    EXPECT_NE(TextOf("speed"), "0");

    // Far more than the full 100 health, so the car is wrecked outright.
    Referee().Damage(Car().Position(), 1000, true);
    game->Step(0.2);
    EXPECT_EQ(TextOf("speed"), "0");
}

TEST_F(Race, NitroBurnsOnceAndIsGone) {
    const auto prepare = [] {
        ClearTheRoad();
        Project().speed = 60;
    };
    const auto isBurning = [] {
        return Car().Require<game::RaceCarNitro>().fireEffect->IsActive();
    };

    StartRace(prepare);
    EXPECT_EQ(TextOf("ownedText"), "x1");
    Press("activateButton");
    game->Step(3);
    const float boostedSpeed = Speed();
    EXPECT_TRUE(isBurning());
    EXPECT_FALSE(game->CanTap("activateButton"));
    // The flame is still there after 3 seconds and must be out by 5.1.
    game->Step(2.1);
    EXPECT_FALSE(isBurning());

    // The same preparation as before, so the two speeds can be compared at the same moment. The
    // nitro spent in the first race stays spent, and pressing the button lights nothing.
    StartRace(prepare);
    EXPECT_EQ(TextOf("ownedText"), "x0");
    Press("activateButton");
    game->Step(3);
    EXPECT_FALSE(isBurning());
    EXPECT_LT(Speed(), boostedSpeed - 10);
}

TEST_F(Race, ALaneChangeIsQuickAndCleanAtEverySpeed) {
    for (const float speed : {40.0F, 80.0F, 130.0F, 220.0F}) {
        StartRace([] {
            ClearTheRoad();
            // One long leg and 200 seconds leave room to reach the speed and change lanes twice
            // before the race can end.
            FirstRace().distance = {2.5F};
            FirstRace().timeSec = {200};
        });
        Car().Require<game::RaceCarMovementHandler>().maxSpeed = speed;
        WaitUntil(
            "the speed", [&] { return std::abs(Speed() - speed) < 3; }, 60);
        game->Step(2);

        for (const bool isToLeft : {true, false}) {
            isToLeft ? game->Down(ROAD) : game->Up();
            const double start = Time::Now();
            // The offset must first rise above 3.2 / 3, about 1.07, and then fall below 0.32.
            // Without the first wait the second would be met at once, while the car is still in
            // its old lane.
            ASSERT_TRUE(
                game->StepUntil([] { return playtest::Car()->laneOffset > LANE_SPACING / 3; }, 2));
            ASSERT_TRUE(
                game->StepUntil([] { return playtest::Car()->laneOffset < LANE_SPACING / 10; }, 2));
            EXPECT_NEAR(Time::Now() - start, 1.25, 0.25) << speed << " km/h";
            // Watches three more seconds for a swing past the new lane's middle.
            EXPECT_FALSE(game->StepUntil([] { return playtest::Car()->laneOffset >= 0.5F; }, 3))
                << speed << " km/h";
        }
    }
}

TEST_F(Race, AGateCountsOnceAndTheCarStaysStoppedBeyondTheFinish) {
    StartRace([] {
        ClearTheRoad();
        FirstRace().distance = {0.15F, 0.3F, 0.15F};
        // The race starts with 40 seconds, and the two gates before the finish grant the other
        // times. A bonus is reported in whole seconds, so 5.7 arrives as 5.
        FirstRace().timeSec = {40, 5.7F, 7};
    });

    std::vector<int> bonuses;
    Referee().OnTimeLeftIncreased.Subscribe(&Referee(),
                                            [&](int bonus) { bonuses.push_back(bonus); });
    WaitUntil("the gate", [&] { return !bonuses.empty(); });
    game->Step(1);
    const float beyondTheGate = Car().Position().z;
    // Puts the car back before the gate to pass it a second time, which must add no further bonus.
    Car().SetPosition(Car().Position() - engine::FORWARD * 40.0F);
    WaitUntil("the gate again", [&] { return Car().Position().z > beyondTheGate + 10; });
    EXPECT_THAT(bonuses, ElementsAre(5));

    ASSERT_TRUE(DriveToTheEnd());
    EXPECT_THAT(bonuses, ElementsAre(5, 7));

    // The second round wrecks the car after the finish. The first six seconds leave time for the
    // death sequence, and the twelve after them must not see the car drive off again.
    for (const bool isDestroyed : {false, true}) {
        if (isDestroyed) {
            Health().DeathDebug();
        }
        game->Step(6);
        const engine::Vec3 position = Car().Position();
        game->Step(12);
        EXPECT_LT(glm::distance(Car().Position(), position), 0.1F) << isDestroyed;
    }
}

TEST_F(Race, EveryRaceOfEveryProjectPlacesAllItsGatesAndHasATimeForEach) {
    for (int project = 0; project < 9; ++project) {
        Launch("Race", [=] { playtest::QualifyForRace(project, 1); });
        auto& track = Service<game::TrackBuilder>();
        const auto& ladder = Referee().Config()->raceLevelConfig->List();
        ASSERT_EQ(ladder.size(), 20);

        for (const game::RaceLevelConfig& race : ladder) {
            track.Build(race);
            EXPECT_EQ(track.spawnedGates.size(), race.distance.size()) << project << race.id;
            EXPECT_EQ(race.timeSec.size(), race.distance.size()) << project << race.id;
        }

        // A copy, so that the extra gate stays out of the ladder the game itself uses.
        game::RaceLevelConfig withTrafficAhead = ladder.back();
        withTrafficAhead.distance.push_back(0.6F);
        track.Build(withTrafficAhead);
        EXPECT_EQ(track.spawnedGates.size(), withTrafficAhead.distance.size()) << project;
    }
}

TEST_F(Race, AtItsRatingARaceIsWonNarrowlyByOvertakingAndLostByNeverTouching) {
    const struct { int project, number; } cases[] = {{0, 3}, {0, 7}, {4, 12}, {8, 19}};

    // A fixed seed keeps the runs repeatable, as the margin checked below is narrow.
    options.seed = 7;
    for (const auto& race : cases) {
        SCOPED_TRACE(fmt::format("project {}, race {}", race.project, race.number));
        const auto qualify = [&] { playtest::QualifyForRace(race.project, race.number); };

        StartRace(qualify);
        const std::vector<float>& times = Service<game::RaceLevelConfig>().timeSec;
        EXPECT_TRUE(DriveToTheEnd());
        // Less than a fifth of all the time granted may be left over. Times of 40, 5.7 and 7 add
        // up to 52.7, for example, which would allow about 10.5 seconds.
        EXPECT_LT(Referee().Timer().SecondsLeft(), std::reduce(times.begin(), times.end()) / 5);

        StartRace(qualify);
        // Nobody touches the screen here, so the car never changes lanes to overtake and has to
        // lose.
        EXPECT_TRUE(game->StepUntil(game::RaceSceneService::IsGameOver, WHOLE_RACE));
    }
}

} // namespace
} // namespace scenarios
