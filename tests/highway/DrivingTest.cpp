/*
 * Drives a simulated car and traffic along the bending highway and checks where they end up. Most
 * tests build a HighwayDrive, let Run advance the time while its callback holds a speed or takes
 * measurements, and then compare offsets from the road, speeds and flags. The road pieces are
 * moved ahead and reused as the car advances, and the origin can shift under the whole scene, so
 * the long runs check that neither is noticeable. The last tests cover near misses and the payout
 * after a crash.
 */
#include <gtest/gtest.h>
#include <malloc.h>

#include "engine/log/Log.h"
#include "engine/render/Light.h"
#include "engine/scene/Find.h"
#include "highway/profile/Vexar_API.h"
#include "highway/road/Vexar_FixFloatingOrigin.h"
#include "tests/highway/HighwayDrive.h"

namespace highway {
namespace {

using engine::Vec3;

/// From here on a car's side touches the rail.
constexpr float RAIL_OFFSET = 4.5F;

// The comparison asks whether a later point lies more than 0.01 behind the one before it, so
// neighbours that coincide or step back by less still count as in order.
bool RunsForward(const Polyline& line) {
    return std::ranges::is_sorted(line, [](const auto& a, const auto& b) {
        return a->Position().z < b->Position().z - 0.01F;
    });
}

// Callers hold 80 km/h, about 22 m/s, so a speed of 15 along z leaves room for regaining pace. A
// forward z of 0.99 allows roughly 8 degrees off the z axis, enough for the bends.
void ExpectDrivingAlongTheRoad(const HighwayDrive& drive) {
    EXPECT_GT(drive.player->Rigid().Velocity().z, 15);
    EXPECT_GT(drive.player->Object().Forward().z, 0.99F);
    EXPECT_LT(std::abs(HighwayDrive::Offset(drive.Position())), 5.5F);
}

TEST(HighwayDriving, FollowsTheBendsWithNoSteering) {
    for (const float kmh : {60.0F, 140.0F, 220.0F}) {
        HighwayDrive drive;
        float widest = 0;
        while (drive.Position().z < 3600) {
            drive.Hold(kmh);
            drive.Run(HighwayDrive::FRAME);
            widest = std::max(widest, std::abs(HighwayDrive::Offset(drive.Position())));
            // Also ends the loop: a car that got stuck would never reach 3600.
            ASSERT_GT(drive.player->speed, 20);
        }
        EXPECT_LT(widest, RAIL_OFFSET) << kmh;
    }
}

TEST(HighwayDriving, FiftyKilometresKeepTheRoadInOrderAndNothingGrows) {
    // Created before the drive, so errors logged while the scene is built are caught too.
    const engine::LogRecorder log(engine::LogLevel::Error);
    HighwayDrive drive;
    drive.highway->Add<Vexar_FixFloatingOrigin>();

    // Once round all three pieces, so that whatever is made on first use exists.
    drive.Run(60, [&] { drive.Hold(220); });
    // Bytes currently handed out by the allocator. Taken after the warm-up, so that first-use
    // allocations don't count as growth.
    const std::size_t memory = mallinfo2().uordblks;

    const Vexar_PathManager& path = Vexar_PathManager::Instance();
    const std::size_t objects = engine::AllObjects(engine::Search::IncludeInactive).size();
    const std::size_t points = path.pathPoints.size();
    int recycled = 0;
    Vexar_CurvedRoadManager::OnRoadAligned().Subscribe(&drive.runtime, [&] { ++recycled; });

    // The division gives 83 realigned pieces of 600 metres. At 220 km/h, about 61 m/s, that takes
    // some 815 seconds, so the limit of 1000 is reached only if the road stops being recycled.
    for (int second = 0; recycled < 50'000 / 600; ++second) {
        ASSERT_LT(second, 1000);
        drive.Run(1, [&] { drive.Hold(220); });

        ASSERT_TRUE(RunsForward(path.pathPoints));
        // The path has to reach from behind the car to at least 1000 ahead of it, whichever piece
        // was moved last.
        ASSERT_LT(path.pathPoints.front()->Position().z, drive.Position().z);
        ASSERT_GT(path.pathPoints.back()->Position().z, drive.Position().z + 1000);
        ASSERT_LT(std::abs(drive.Position().y), 0.5F);
        // Holds only because the origin keeps shifting; otherwise z would grow towards 50,000.
        ASSERT_LT(drive.Position().z, 2010);

        for (std::size_t i = 0; i < points; ++i) {
            // Lane 1 has to match the path index by index, 1.6 to its side, even after pieces have
            // been moved.
            const Vec3 beside = path.pathPoints[i]->Position() + Vec3{1.6F, 0, 0};
            ASSERT_LT(glm::distance(HighwayDrive::Lane(1).points[i]->Position(), beside), 0.01F);
        }
    }

    // Equal counts mean that pieces and points were reused rather than made anew.
    EXPECT_EQ(engine::AllObjects(engine::Search::IncludeInactive).size(), objects);
    EXPECT_EQ(path.pathPoints.size(), points);
    EXPECT_LT(mallinfo2().uordblks, memory + 20'000);
    EXPECT_TRUE(log.Errors().empty());
}

TEST(HighwayDriving, ShiftingTheOriginMovesEverythingWithNoJump) {
    HighwayDrive drive;
    drive.highway->Add<Vexar_FixFloatingOrigin>().zLimit = 500;
    const engine::SceneObject& other = drive.AddTraffic(0, 100, 100).Object();
    drive.Run(8, [&] { drive.Hold(100); });

    Vec3 car = drive.Position();
    Vec3 traffic = other.Position();
    int shifts = 0;
    // A shift moves the remembered positions by the same offset, so the distances measured below
    // contain only what each car drove itself.
    drive.runtime.OriginShifted.Subscribe(&drive.runtime, [&](Vec3 offset) {
        car += offset;
        traffic += offset;
        ++shifts;
    });

    const float stride = 100 / engine::MPS_TO_KMH * static_cast<float>(HighwayDrive::FRAME);
    drive.Run(60, [&] {
        drive.Hold(100);
        // The exchange stores the new position and hands back the old one, which gives the
        // distance covered in a single frame. A jump at a shift would show up here as a step
        // longer or shorter than the stride.
        ASSERT_NEAR(glm::distance(std::exchange(car, drive.Position()), drive.Position()), stride,
                    0.04F);
        ASSERT_NEAR(glm::distance(std::exchange(traffic, other.Position()), other.Position()),
                    stride, 0.04F);
    });

    // 60 seconds at 100 km/h are about 1667 metres, which holds three whole spans of the limit of
    // 500.
    EXPECT_EQ(shifts, 3);
    EXPECT_NEAR(HighwayDrive::Offset(other.Position()), -1.6F, 1);
}

TEST(HighwayDriving, ACarBeyondTheVergeIsPutBackOnTheRightLane) {
    HighwayDrive drive;
    for (const float offset : {7.3F, 7.7F, -12.0F}) {
        // Subtracting the present offset puts the car exactly at the wanted one, wherever the
        // previous round left it.
        const Vec3 aside{offset - HighwayDrive::Offset(drive.Position()), 0, 0};
        drive.player->Object().SetPosition(drive.Position() + aside);
        drive.Run(0.1);

        // At 7.3 the car is left where it is; 7.7 and -12 are too far out, and from either side it
        // returns to the lane at 1.6. The comparison with 7.3F is exact because both come from the
        // same literal.
        EXPECT_NEAR(HighwayDrive::Offset(drive.Position()), offset == 7.3F ? offset : 1.6F, 0.1F);
        drive.Run(1.5);
    }

    drive.Run(6, [&] { drive.Hold(80); });
    ExpectDrivingAlongTheRoad(drive);
}

TEST(HighwayDriving, GetsGoingAlongTheRoadAfterASpin) {
    for (const float yaw : {60.0F, 90.0F, 110.0F, 150.0F, 180.0F, -90.0F, -110.0F, -150.0F}) {
        SCOPED_TRACE(yaw);
        HighwayDrive drive;
        drive.player->Object().SetRotation(engine::Euler(0, yaw, 0));
        // Without this the car could keep moving along its old heading, and the test is about
        // starting from a stand.
        drive.player->Rigid().SetVelocity({});

        drive.Run(15, [&] { drive.Hold(80); });
        ExpectDrivingAlongTheRoad(drive);
    }
}

TEST(HighwayDriving, TheRailsHoldACarThatIsSteeredIntoThem) {
    for (const float steering : {-1.0F, 1.0F}) {
        HighwayDrive drive;
        drive.Run(12, [&] { drive.Hold(200); });

        float widest = 0;
        drive.inputs->steerInput = steering;
        drive.Run(10, [&] {
            widest = std::max(widest, std::abs(HighwayDrive::Offset(drive.Position())));
        });
        // The margin works both ways: the car must really reach the rail, and the rail must not
        // let it through.
        EXPECT_NEAR(widest, RAIL_OFFSET, 0.5F);

        drive.inputs->steerInput = 0;
        drive.Run(6, [&] { drive.Hold(80); });
        ExpectDrivingAlongTheRoad(drive);
    }
}

TEST(HighwayTraffic, TurnsWithItsLaneInBothDirectionsAndStandsWithoutOne) {
    HighwayDrive drive;
    Vexar_TrafficCar& along = drive.AddTraffic(1, 130, 72);
    const Vexar_TrafficCar& oncoming = drive.AddTraffic(0, 980, 72, true);
    const float start = drive.Position().z;
    drive.Run(10);

    // 72 km/h is 20 m/s, so 10 seconds make at most 200 metres. Both cars fall about 5 short: 130
    // + 195 = 325 for the one driving along, 980 - 195 = 785 for the oncoming one.
    EXPECT_NEAR(along.Object().Position().z, start + 325, 5);
    EXPECT_NEAR(HighwayDrive::Offset(along.Object().Position()), 1.6F, 0.7F);
    EXPECT_NEAR(oncoming.Object().Position().z, start + 785, 5);
    EXPECT_NEAR(HighwayDrive::Offset(oncoming.Object().Position()), -1.6F, 0.7F);

    along.currentLane = nullptr;
    drive.Run(0.5);
    EXPECT_EQ(along.desiredSpeed, 0);
    EXPECT_TRUE(along.brakingOn);
}

TEST(HighwayTraffic, ChangesOnlyToALaneOnItsOwnSide) {
    const HighwayDrive drive;
    Vexar_TrafficCar& car = drive.AddTraffic(0, 50, 60);
    car.ChangeLines();
    EXPECT_EQ(car.currentLane, &HighwayDrive::Lane(1));

    // The lanes now lie on different sides, so lane 0 is no longer a choice and the car stays
    // where it is.
    HighwayDrive::Lane(1).leftSide = true;
    car.ChangeLines();
    EXPECT_EQ(car.currentLane, &HighwayDrive::Lane(1));
}

TEST(HighwayTraffic, StandsOnceItsLaneOrBodyHasGoneAndPassesOverLostLightsAndWheels) {
    const engine::LogRecorder log(engine::LogLevel::Error);
    HighwayDrive drive;
    Vexar_TrafficCar& along = drive.AddTraffic(1, 60, 72);
    Vexar_TrafficCar& laneless = drive.AddTraffic(0, 300, 72, true);
    Vexar_TrafficCar& bodiless = drive.AddTraffic(1, 120, 72);

    engine::SceneObject& object = along.Object();
    for (auto* lights : {&along.headLights, &along.brakeLights, &along.signalLights}) {
        lights->emplace_back(object.AddChild("Light").Add<engine::Light>());
    }
    along.wheelModels.emplace_back(object.AddChild("Wheel"));
    // The cars first run with everything in place, so the loss below hits traffic that is already
    // moving.
    drive.Run(1);

    // The lists keep their entries after the objects are destroyed, so the car has to check each
    // entry before using it.
    for (auto* lights : {&along.headLights, &along.brakeLights, &along.signalLights}) {
        lights->front()->Object().Destroy();
    }
    along.wheelModels.front()->Destroy();
    HighwayDrive::Lane(0).Object().Destroy();
    bodiless.Object().Require<engine::Rigidbody>().DestroyComponent();
    drive.Run(0.05);

    EXPECT_EQ(along.desiredSpeed, 72);
    for (const Vexar_TrafficCar* car : {&laneless, &bodiless}) {
        EXPECT_EQ(car->desiredSpeed, 0);
        EXPECT_TRUE(car->brakingOn);
    }

    // Lane 0 is gone, which leaves no other lane to change to.
    along.ChangeLines();
    EXPECT_EQ(along.currentLane, &HighwayDrive::Lane(1));
    bodiless.Object().SetActive(false);
    bodiless.Object().SetActive(true);
    drive.Run(0.5);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST(ScoredRun, ANearMissIsACarPassedWithinReachAtSpeed) {
    // Each of the last two rows breaks one condition: 3.4 metres is out of reach, and 40 km/h is
    // too slow.
    const struct {
        float kmh;
        float sideways;
        int nearMisses;
    } cases[] = {{150, -2.4F, 1}, {150, 2.4F, 1}, {150, -3.4F, 0}, {40, -2.4F, 0}};

    for (const auto& [kmh, sideways, nearMisses] : cases) {
        SCOPED_TRACE(testing::Message() << kmh << " km/h, " << sideways << " m");
        HighwayDrive drive;
        Vexar_Player& player = *drive.player;
        drive.Run(8, [&] { drive.Hold(kmh); });

        engine::SceneObject& other = drive.AddTraffic(1, 100, 0).Object();
        drive.Run(HighwayDrive::FRAME);
        other.SetPosition(drive.Position() + Vec3{sideways, -0.3F, 0});
        player.CheckNearMiss();
        EXPECT_EQ(player.nearMisses, 0) << "it counts once the car is left behind";

        drive.Run(1);
        // Called twice to show that one passed car counts once. The exact score below also shows
        // that driving alone has added nothing yet.
        player.CheckNearMiss();
        player.CheckNearMiss();
        EXPECT_EQ(player.nearMisses, nearMisses);
        EXPECT_EQ(player.score, 100 * nearMisses);
    }
}

TEST(ScoredRun, AHardCrashEndsItPaysOnceAndKeepsTheBestScore) {
    for (const int stored : {0, 5000}) {
        HighwayDrive drive;
        Vexar_API::SaveHighScores({stored, 0, 0, 0});
        Vexar_GamePlayManager::Instance()->Prepare();
        drive.Run(12, [&] { drive.Hold(200); });

        Vexar_Player& player = *drive.player;
        // Close to the end already, so that hitting the standing car is enough to finish the run.
        player.damage = 90;
        const Vexar_TrafficCar& obstacle = drive.AddTraffic(1, 50, 0);
        drive.Run(3);
        ASSERT_TRUE(player.crashed);
        EXPECT_TRUE(obstacle.crashed);

        player.GameOver();
        EXPECT_GT(player.score, 10);
        // Each part is cut to a whole number before adding, so 10.9 and 5.9 pay 15, not 16.
        // Checking for equality would also expose a second payout.
        EXPECT_EQ(Vexar_API::GetCurrency(), static_cast<int>(player.distance * 360) +
                                                static_cast<int>(player.highSpeedTotal * 20));
        EXPECT_EQ(Vexar_API::GetHighScores()[0], std::max(stored, static_cast<int>(player.score)));
    }
}

} // namespace
} // namespace highway
