/*
 * Drives the idle scene for long stretches and checks speed, pay, fatigue, boosters, traffic, lane
 * keeping, the camera's smoothness and memory use. Start fixes the car's limit and income in the
 * configs, and the tests then hold a finger on the road and read the car and its services. For the
 * endurance drives a DriveLog gathers the worst values frame by frame, and the test judges them at
 * the end.
 */
#include <cstdlib>

#include <malloc.h>

#include "engine/assets/Config.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Find.h"
#include "game/car/CarLaneChanger.h"
#include "game/car/CarPlayerActor.h"
#include "game/config/AppConfig.h"
#include "game/idle/BoostersService.h"
#include "game/idle/CarStaminaSystem.h"
#include "game/idle/CarUpgradesService.h"
#include "game/idle/IncomeText.h"
#include "game/idle/PlayerCarSkinChanger.h"
#include "game/traffic/SimpleTrafficCar.h"
#include "highway/lanes/Vexar_Lane.h"
#include "tests/scenarios/Scenario.h"

namespace scenarios {
namespace {

using engine::Vec3;
using game::BoosterType;

constexpr engine::Vec2 OPEN_ROAD{270, 520};
constexpr double FRAME = 1.0 / 60;

/// The endurance drives are short unless MILEPOST_DRIVE_SECONDS asks for more.
double DriveSeconds(double usual) {
    // Text that is not a number gives 0, and then a drive measured in these seconds is over at
    // once.
    const char* wanted = std::getenv("MILEPOST_DRIVE_SECONDS");
    return wanted != nullptr ? std::atof(wanted) : usual;
}

class IdleDrive : public Scenario {
protected:
    /// The first car with this speed limit, which earns 10 a side and is offered no chests.
    void Start(float limit, float staminaSeconds = 1e6F) {
        Launch("Idle", [=] {
            SkipTuningTutorial();

            auto& upgrades = engine::EditConfig<game::CarUpgradeConfig>("projects/pebble/upgrades");
            upgrades.speedBase = limit;
            upgrades.staminaBase = staminaSeconds;
            upgrades.incomeBase = 10;
            upgrades.incomeStep = 5;

            engine::EditConfig<game::AppConfigAsset>(game::AppConfigAsset::FILE)
                .data.canShowMilesPopup = false;
        });
        WaitForScene("Idle");
    }

    static float Speed() { return playtest::Car()->speed; }
    static game::CarPlayerActor& Car() { return *Service<game::IPlayerCarService>().Player(); }
    static game::CarStaminaSystem& Fatigue() { return Service<game::CarStaminaSystem>(); }

    static void Boost(BoosterType type) {
        Service<game::BoostersService>().GetProcessor(type).Run();
    }

    // The finger must already be down. Unlike a single earned tick, the drive goes on afterwards,
    // so calls can follow one another.
    float NextPayment() {
        const float before = Money();
        WaitUntil("a payment", [&] { return Money() != before; });
        return Money() - before;
    }
};

TEST_F(IdleDrive, HoldingDrivesAndEarnsUntilTheBarIsFull) {
    Start(80, 6.2F);
    game->Step(3);
    // Without a touch the car rolls at about 31 and earns nothing.
    EXPECT_NEAR(Speed(), 31, 4);
    EXPECT_EQ(Money(), 0);

    game->Down(OPEN_ROAD);
    game->Step(5);
    EXPECT_NEAR(Speed(), 80, 4);
    EXPECT_FALSE(engine::FindComponents<game::IncomeText>().empty());
    EXPECT_FALSE(game->Text("UITapAndHoldToStart/label"));

    // The finger stays down, but the drive is over.
    game->Step(10);
    // Stamina of 6.2 s has room for 12 payments half a second apart, each of 10 for both sides.
    EXPECT_EQ(Money(), 12 * 20);
    EXPECT_NEAR(Speed(), 31, 4);
    EXPECT_EQ(Fatigue().Stamina(), 0);

    // Once the bar has been full, a new touch is needed to drive again.
    game->Up();
    game->Down(OPEN_ROAD);
    game->Step(2);
    EXPECT_GT(Speed(), 55);
}

TEST_F(IdleDrive, ATouchOnAButtonNeverDrives) {
    Start(80);
    // The place where a touch begins decides what it is for, so sliding on to the road later does
    // not start a drive.
    game->Down(game->PointOf("settingsButton").value());
    game->Step(1);
    game->Move(OPEN_ROAD);
    game->Step(1);

    EXPECT_EQ(Fatigue().Stamina(), 0);
    EXPECT_EQ(Money(), 0);
}

TEST_F(IdleDrive, PaysForBoostersAndForLevelsThatNobodyAnnounced) {
    Start(80);
    game->Down(OPEN_ROAD);
    EXPECT_EQ(NextPayment(), 20);

    // Changes the record directly, with no purchase to tell the game about it. Two levels make 10
    // + 2 * 5 = 20 a side, so 40 in all, and the income booster turns that into 80.
    Project().income += 2;
    EXPECT_EQ(NextPayment(), 40);

    Boost(BoosterType::Income);
    Boost(BoosterType::Stamina);
    const float fatigue = Fatigue().Stamina();
    EXPECT_EQ(NextPayment(), 80);
    EXPECT_EQ(Fatigue().Stamina(), fatigue);
}

TEST_F(IdleDrive, TheSuperCarKeepsItsBodyAndItsLimitThroughAPurchase) {
    Start(80);
    const auto& skin = Car().Object().Require<game::PlayerCarSkinChanger>();

    Boost(BoosterType::SuperCar);
    game->Down(OPEN_ROAD);
    EXPECT_EQ(NextPayment(), 26);

    // An upgrade during the boost recalculates the car, which must bring back neither the usual
    // body nor the limit of 80.
    Service<game::CarUpgradesService>().Increase(game::UpgradeType::Stamina, 1);
    game->Step(8);
    EXPECT_GT(Speed(), 140);
    EXPECT_TRUE(skin.superCarBody->IsActive());
    EXPECT_FALSE(skin.regularBody->IsActive());

    // Together with the 8 s above this makes 31 s, enough for the boost to run out.
    game->Step(23);
    EXPECT_TRUE(skin.regularBody->IsActive());
    EXPECT_FALSE(skin.superCarBody->IsActive());
}

TEST_F(IdleDrive, TrafficGoesOnAfterItsLastCarIsDestroyed) {
    Start(80);
    for (const auto* car : engine::FindComponents<game::SimpleTrafficCar>()) {
        car->Object().Destroy();
    }

    game->Step(1);
    EXPECT_GE(engine::FindComponents<game::SimpleTrafficCar>().size(), 3);
}

/// Watches a drive frame by frame.
class DriveLog final : public engine::Owner {
public:
    // Starts from the lane the car is in now. The car and the lane changer are kept by reference
    // and have to outlive the log.
    DriveLog(game::CarPlayerActor& car, const game::CarLaneChanger& lanes)
        : _car(car), _lanes(lanes), _lane(lanes.CurrentIndex()) {
        car.Rigid().OnCollisionEnter.Subscribe(this, [this] { ++collisions; });
        engine::Runtime::Current().OriginShifted.Subscribe(this, [this] { ++originShifts; });
    }

    // Has to be called once after each frame, since it compares each reading with the one before.
    // Collisions and origin shifts are counted by events and need no sampling.
    void Sample() {
        const playtest::CarReading reading = playtest::Car().value();
        lowestSpeed = std::min(lowestSpeed, reading.speed);

        // The exchange stores the current lane and returns the previous one, so each change of
        // index counts once, in the frame where it happens.
        if (std::exchange(_lane, _lanes.CurrentIndex()) != _lanes.CurrentIndex()) {
            ++laneChanges;
            _isChangingLane = true;
        }

        const Vec3 onLane =
            highway::Vexar_LaneManager::Instance()->lanes.at(_lane).lane->FindClosestPointOnPath(
                reading.position);
        const float offset = std::abs(onLane.x - reading.position.x);
        // A change is over when the car comes within 0.7 m of its new lane. Until then the offset
        // is large by nature and stays out of the worst value.
        if (_isChangingLane && offset < ARRIVED_METRES) {
            _isChangingLane = false;
            ++laneArrivals;
        }
        if (!_isChangingLane) {
            worstLaneOffset = std::max(worstLaneOffset, offset);
        }

        // A jump of the camera or of the car shows as a change in how the car moves on the screen.
        const Vec3 onScreen = engine::Camera::Main()->WorldToScreen(_car.Object().Position());
        const Vec3 motion = onScreen - std::exchange(_onScreen, onScreen);
        // The first sample has no earlier position and the second no earlier motion, so jolts
        // count from the third. Screen positions of 100, 103 and 107 give motions of 3 and 4, and
        // thus a jolt of 1.
        if (++_frames > 2) {
            worstJolt = std::max(worstJolt, glm::length(engine::Vec2(motion - _motion)));
        }
        _motion = motion;
    }

    int collisions = 0;
    int originShifts = 0;
    int laneChanges = 0;
    int laneArrivals = 0;
    float lowestSpeed = std::numeric_limits<float>::infinity();
    float worstLaneOffset = 0;

    /// In pixels.
    float worstJolt = 0;

private:
    static constexpr float ARRIVED_METRES = 0.7F;

    const game::CarPlayerActor& _car;
    const game::CarLaneChanger& _lanes;
    int _lane;
    // Starts true, so that a log begun in the middle of a change does not count the offset. The
    // first arrival may therefore come without a counted change.
    bool _isChangingLane = true;
    int _frames = 0;
    Vec3 _onScreen;
    Vec3 _motion;
};

class IdleDriveAt : public IdleDrive, public testing::WithParamInterface<int> {};

TEST_P(IdleDriveAt, HoldsItsLaneAndOvertakesUnderASmoothCamera) {
    const auto limit = static_cast<float>(GetParam());
    Start(limit);
    game->Down(OPEN_ROAD);
    // The log starts near full speed, or the run-up would count as the lowest speed.
    WaitUntil(
        "the limit", [&] { return Speed() >= limit - 2; }, 30);

    DriveLog log(Car(), *Service<game::IPlayerCarService>().LaneChanger());
    const double seconds = DriveSeconds(45);
    for (double driven = 0; driven < seconds; driven += FRAME) {
        game->Step(FRAME);
        log.Sample();
    }

    RecordProperty("drive", fmt::format("{} lane changes, {:.2f} m off the lane, {:.2f} px of jolt",
                                        log.laneChanges, log.worstLaneOffset, log.worstJolt));
    EXPECT_EQ(log.collisions, 0);
    EXPECT_GT(log.lowestSpeed, 0.9F * limit);
    // In the usual 45 s that means more than three changes.
    EXPECT_GT(log.laneChanges, seconds / 15);
    // One change may still be under way when the drive ends.
    EXPECT_GE(log.laneArrivals, log.laneChanges - 1);
    EXPECT_LT(log.worstLaneOffset, 0.8F);
    EXPECT_LT(log.worstJolt, 1);
    // The slower cars may not get far enough for the origin to move, so a shift is demanded only
    // from the fastest.
    EXPECT_TRUE(log.originShifts > 0 || limit < 200);
}

INSTANTIATE_TEST_SUITE_P(Speeds, IdleDriveAt, testing::Values(60, 140, 220),
                         testing::PrintToStringParamName());

TEST_F(IdleDrive, EveryProjectsCarClearsTheTrafficAtTheBoostersSpeed) {
    for (int project = 0; project < 9; ++project) {
        SCOPED_TRACE(project);
        Launch("Idle", [project] {
            game::CarData& garage = Fleet();
            // The fleet needs at least as many cars as the index selected below.
            garage.cars.resize(project + 1);
            garage.selectedCarIndex = project;

            engine::EditConfig<game::AppConfigAsset>(game::AppConfigAsset::FILE)
                .data.canShowMilesPopup = false;
        });
        WaitForScene("Idle");

        Boost(BoosterType::Speed);
        Boost(BoosterType::Stamina);
        DriveLog log(Car(), *Service<game::IPlayerCarService>().LaneChanger());
        game->Down(OPEN_ROAD);
        // Ends just short of the half minute that the boosters last, so the speed is still the
        // boosted one. The log is not sampled here and serves only for its collision count.
        game->Step(28);

        EXPECT_NEAR(Speed(), 220, 10);
        EXPECT_EQ(log.collisions, 0);
    }
}

TEST_F(IdleDrive, ALongDriveLeavesNothingBehind) {
    // The traffic of the moment accounts for this much.
    constexpr double TOLERATED_BYTES = 256 * 1024;
    // Converted to double because the difference may be negative, which would wrap round in the
    // unsigned type.
    const auto bytesInUse = [] { return static_cast<double>(mallinfo2().uordblks); };

    Start(200);
    game->Down(OPEN_ROAD);
    // A minute's warm-up lets the first traffic and lasting allocations settle before the baseline
    // is taken.
    game->Step(60);
    const double before = bytesInUse();

    game->Step(DriveSeconds(120));
    RecordProperty("grownBytes", static_cast<int>(bytesInUse() - before));
    EXPECT_LT(bytesInUse() - before, TOLERATED_BYTES);
    // Even at 50 m/s the three minutes would cover 9000 m, so the bound holds only if the origin
    // is moved along with the car.
    EXPECT_LT(std::abs(playtest::Car()->position.z), 2100);
    EXPECT_GT(Speed(), 180);
}

} // namespace
} // namespace scenarios
