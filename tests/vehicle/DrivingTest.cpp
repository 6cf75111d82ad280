#include <gmock/gmock.h>

#include "content/vehicle/VehicleKit.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "tests/vehicle/TestDrive.h"
#include "vehicle/aids/Drovik_FuelTank.h"
#include "vehicle/aids/Drovik_Limiter.h"
#include "vehicle/aids/Drovik_Nos.h"
#include "vehicle/services/Drovik_Settings.h"

namespace vehicle {
namespace {

using content::VehicleSetup;

template <class T>
T& Fit(TestDrive& drive) {
    return content::AddPart<T>(drive.car.OtherAddonsManager()->Object());
}

TEST(Driving, AParkedCarStaysStillOnItsWheels) {
    TestDrive drive;
    drive.Run(2);
    const engine::Vec3 parked = drive.Position();

    drive.Run(30);

    EXPECT_LT(glm::distance(drive.Position(), parked), 0.001F);
    EXPECT_NEAR(parked.y, 0, 0.01F);
    EXPECT_TRUE(drive.car.IsGrounded());
    EXPECT_NEAR(drive.car.Object().Descendant("WheelFL").Position().y, 0.39F, 0.01F);
    EXPECT_THAT(drive.car.engineRPM, testing::AllOf(testing::Gt(600), testing::Lt(1000)));
}

TEST(Driving, AcceleratesThroughTheGearsWithoutHunting) {
    TestDrive drive;
    drive.AccelerateTo(30, 0.2F);

    std::vector<int> gears{drive.car.currentGear};
    const auto passes = [&](float kmh) {
        if (drive.car.currentGear != gears.back()) {
            gears.push_back(drive.car.currentGear);
        }
        return drive.car.speed >= kmh;
    };
    drive.inputs.throttleInput = 0.4F;
    const double to100 = drive.RunUntil([&] { return passes(100); }, 30);
    const double to220 = to100 + drive.RunUntil([&] { return passes(220); }, 30);

    EXPECT_LT(to100, 5);
    EXPECT_LT(to220, 15);
    EXPECT_THAT(gears, testing::ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_NEAR(drive.Position().x, 0, 0.1F);
}

TEST(Driving, TheFrameRateHardlyChangesADrive) {
    const auto speedAt = [](double framesPerSecond) {
        TestDrive drive;
        drive.framesPerSecond = framesPerSecond;
        drive.inputs.throttleInput = 0.4F;
        drive.Run(12);
        return drive.car.speed;
    };

    const float usual = speedAt(60);
    EXPECT_NEAR(speedAt(144), usual, 0.01F * usual);

    // The parts hear of a shift once a frame, so long frames make each shift last longer.
    EXPECT_NEAR(speedAt(30), usual, 0.04F * usual);
}

TEST(Driving, AFinerPhysicsStepHardlyChangesADrive) {
    const auto speedAt = [](float step) {
        TestDrive drive(
            [step](VehicleSetup&) { Drovik_Settings::Instance().fixedTimeStep = step; });
        EXPECT_EQ(engine::Time::PhysicsStep(), step);
        drive.inputs.throttleInput = 0.4F;
        drive.Run(12);
        EXPECT_NEAR(drive.Position().x, 0, 0.1F) << step;
        return drive.car.speed;
    };

    const float usual = speedAt(engine::Time::DEFAULT_PHYSICS_STEP);
    EXPECT_NEAR(speedAt(0.01F), usual, 0.02F * usual);
}

TEST(Driving, BrakesToAStandstillAndPullsAwayInFirst) {
    TestDrive drive;
    drive.AccelerateTo(200);

    drive.inputs = {.brakeInput = 1};
    EXPECT_LT(drive.RunUntil([&] { return drive.car.speed < 0.1F; }, 20), 5);
    drive.Run(5);

    EXPECT_NEAR(drive.car.speed, 0, 0.1F) << "the finish line's brake must not become reverse";
    EXPECT_EQ(drive.car.currentGear, 0);

    drive.inputs = {};
    EXPECT_LT(drive.AccelerateTo(50), 4);
}

TEST(Driving, AutomaticReverseSwapsThePedals) {
    TestDrive drive([](VehicleSetup& setup) { setup.input.autoReverse = true; });

    drive.inputs = {.brakeInput = 0.8F};
    drive.Run(1.5);
    EXPECT_EQ(drive.car.direction, -1);
    EXPECT_LT(drive.car.speed, -10);

    drive.inputs = {.throttleInput = 0.4F};
    drive.Run(4);
    EXPECT_EQ(drive.car.direction, 1);
    EXPECT_GT(drive.car.speed, 10);
}

TEST(Driving, TheSelectorLeverDecidesWhereTheThrottleTakesTheCar) {
    using enum SemiAutomaticDNRPGear;
    const std::pair<SemiAutomaticDNRPGear, int> cases[] = {{D, 1}, {N, 0}, {R, -1}, {P, 0}};

    for (const auto& [lever, direction] : cases) {
        TestDrive drive;
        Drovik_InputManager::Instance().AutomaticGear(lever);
        drive.inputs.throttleInput = 0.4F;
        drive.Run(2);

        EXPECT_EQ((drive.car.speed > 1) - (drive.car.speed < -1), direction);
        EXPECT_EQ(drive.car.RearAxle()->producedBrakeTorqueNM > 0, lever == P);
    }
}

TEST(Driving, AStoppedEngineTakesASecondToStart) {
    TestDrive drive;
    drive.car.Engine()->StopEngine();
    drive.inputs.throttleInput = 0.4F;
    drive.Run(3);
    EXPECT_NEAR(drive.car.speed, 0, 0.1F);
    EXPECT_LT(drive.car.engineRPM, 1);

    drive.car.Engine()->StartEngine();
    EXPECT_NEAR(drive.RunUntil([&] { return drive.car.engineRunning; }, 5), 1, 0.05);
    EXPECT_LT(drive.AccelerateTo(50), 4);
}

TEST(Driving, TheRevLimiterHoldsAFreeEngine) {
    TestDrive drive;
    drive.car.Gearbox()->ShiftToN();
    drive.inputs.throttleInput = 1;
    drive.Run(5);

    EXPECT_NEAR(drive.car.engineRPM, 0.975F * drive.car.maxEngineRPM, 200);
    EXPECT_NEAR(drive.car.speed, 0, 0.1F);
}

TEST(Driving, SteeringIsAHeadingRelativeToTheRoad) {
    TestDrive drive;
    drive.AccelerateTo(80);
    drive.inputs.throttleInput = 0.15F;

    drive.road.SetRotation(engine::Euler(0, 10, 0));
    drive.Run(3);
    EXPECT_NEAR(drive.Yaw(), 10, 0.5F);

    drive.inputs.steerInput = -0.5F;
    drive.Run(3);
    const float lock = drive.car.FrontAxle()->maxSteerAngle *
                       drive.car.Inputs()->steeringCurve.Evaluate(drive.car.speed);
    EXPECT_NEAR(drive.Yaw(), 10 - lock / 2, 1);
}

TEST(Driving, AnOncomingCarIsAlwaysHit) {
    for (int run = 0; run < 20; ++run) {
        TestDrive drive;
        drive.AccelerateTo(200);

        const auto& hull = drive.car.Object().Require<engine::BoxCollider>();
        const float overlap = run % 2 == 0 ? hull.size.x : 0.15F;
        const float gap = 20 + 0.09F * static_cast<float>(run);
        engine::SceneObject& oncoming = engine::SceneObject::Create("Oncoming");
        oncoming.SetPosition(drive.car.Object().TransformPoint(
            hull.center + engine::Vec3{hull.size.x - overlap, 0, gap}));
        oncoming.Add<engine::BoxCollider>().size = hull.size;

        auto& body = oncoming.Add<engine::Rigidbody>();
        body.SetMass(1500);
        body.SetUseGravity(false);
        body.SetVelocity({0, 0, -100 / engine::MPS_TO_KMH});

        float impulse = 0;
        body.OnCollisionEnter.Subscribe(&body, [&](const engine::Collision& collision) {
            impulse = std::max(impulse, glm::length(collision.impulse));
        });
        drive.Run(0.4);

        EXPECT_GT(impulse, 30000) << run;
    }
}

TEST(Aids, TractionControlCutsWheelspin) {
    const auto meanSpin = [](bool isOn) {
        TestDrive drive([&](VehicleSetup& setup) { setup.stability.TCS = isOn; }, "Dirt");
        drive.inputs.throttleInput = 0.6F;

        float kmh = 0;
        drive.Run(3, [&] { kmh += (drive.car.wheelRPM2Speed - drive.car.speed) / 180; });
        return kmh;
    };

    EXPECT_LT(meanSpin(true), meanSpin(false) / 2);
}

TEST(Aids, AntiLockFreesALockedWheel) {
    const auto lockedShare = [](bool isOn) {
        TestDrive drive([&](VehicleSetup& setup) { setup.stability.ABS = isOn; }, "Dirt");
        drive.AccelerateTo(100);
        drive.inputs = {.brakeInput = 1};

        const auto& wheel = drive.car.FrontAxle()->leftWheelCollider->WheelCollider();
        float share = 0;
        drive.Run(2, [&] { share += wheel.Rpm() < 1 ? 1.0F / 120 : 0; });
        return share;
    };

    EXPECT_GT(lockedShare(false), 0.8F);
    EXPECT_LT(lockedShare(true), 0.3F);
}

TEST(Aids, StabilityControlLessensSpins) {
    const auto spins = [](bool isOn) {
        int count = 0;
        for (const float kick : {-2.3F, -2.2F, -2.1F, -2.0F, 2.0F, 2.1F, 2.2F, 2.3F}) {
            const auto tune = [&](VehicleSetup& setup) {
                setup.stability.ESP = isOn;
                setup.stability.steeringHelper = false;
            };
            TestDrive drive(tune, "Dirt");
            drive.AccelerateTo(140);
            drive.car.Rigid().SetAngularVelocity({0, kick, 0});
            count += drive.RunUntil([&] { return std::abs(drive.Yaw()) > 90; }, 3) < 3 ? 1 : 0;
        }
        return count;
    };

    EXPECT_LT(spins(true), spins(false));
}

TEST(Aids, ACarOnItsRoofIsSetBackOnItsWheels) {
    TestDrive drive;
    Drovik::Transport({0, 1.4F, 0}, engine::Euler(0, 0, 180));

    drive.Run(2.5);
    EXPECT_LT(drive.car.Object().Up().y, 0);

    drive.Run(4);
    EXPECT_GT(drive.car.Object().Up().y, 0.99F);
    EXPECT_TRUE(drive.car.IsGrounded());
}

TEST(Addons, NitrousAndTurboEachAddSpeed) {
    const auto speedWith = [](bool turbo, float nosInput) {
        TestDrive drive([&](VehicleSetup& setup) { setup.engine.turboCharged = turbo; });
        Fit<Drovik_Nos>(drive);
        drive.AccelerateTo(150);
        drive.inputs = {.throttleInput = 0.5F, .nosInput = nosInput};
        drive.Run(2);
        return drive.car.speed;
    };

    const float plain = speedWith(false, 0);
    EXPECT_GT(speedWith(false, 1), plain + 5);
    EXPECT_GT(speedWith(true, 0), plain + 1);
}

TEST(Addons, NitrousRunsOutAndRefillsAfterARest) {
    TestDrive drive;
    const auto& nos = Fit<Drovik_Nos>(drive);

    drive.inputs = {.throttleInput = 0.5F, .nosInput = 1};
    drive.RunUntil([&] { return nos.timer <= 0.1F; }, 5);
    drive.Run(1.5);
    EXPECT_FALSE(nos.nosInUse);
    EXPECT_LT(nos.amount, 0.05F);

    drive.inputs = {};
    drive.Run(4);
    EXPECT_EQ(nos.amount, 1);
}

TEST(Addons, TheLimiterHoldsItsGearsSpeed) {
    TestDrive drive;
    Fit<Drovik_Limiter>(drive).limitSpeedAtGear = {40};

    drive.inputs.throttleInput = 0.4F;
    drive.Run(10);

    EXPECT_NEAR(drive.car.speed, 40, 2);
}

TEST(Addons, AnEmptyTankStopsTheEngine) {
    TestDrive drive;
    auto& tank = Fit<Drovik_FuelTank>(drive);
    tank.fuelTankCapacity = 0.05F;

    drive.inputs.throttleInput = 0.4F;
    EXPECT_LT(drive.RunUntil([&] { return !drive.car.engineRunning; }, 10), 5);

    tank.Refill();
    EXPECT_EQ(tank.fuelTankCapacity, 0.05F);
}

TEST(Wheels, EachFeelsTheGroundUnderIt) {
    TestDrive drive(nullptr, "Terrain");
    auto& terrain = drive.road.Require<Terrain>();
    terrain.groundMaterial = "Terrain";
    terrain.size = {20, 0, 20};
    terrain.alphamapWidth = 2;
    terrain.layers = {{1, 1}, {0, 0.5F}};

    // Astride the border between the two cells.
    Drovik::Transport({10, 0, 10}, {});
    drive.Run(0.2);

    EXPECT_EQ(drive.car.FrontAxle()->leftWheelCollider->groundIndex, 0);
    EXPECT_EQ(drive.car.FrontAxle()->rightWheelCollider->groundIndex, 1);
}

TEST(Wheels, AFlatTyreLowersItsCornerUntilItIsInflated) {
    TestDrive drive;
    Drovik_WheelCollider& wheel = *drive.car.FrontAxle()->leftWheelCollider;
    const float height = wheel.Object().Position().y;

    wheel.Deflate();
    wheel.Deflate();
    drive.Run(2);
    EXPECT_NEAR(wheel.Object().Position().y, height - 0.06F, 0.02F);

    wheel.Inflate();
    drive.Run(2);
    EXPECT_NEAR(wheel.Object().Position().y, height, 0.002F);
}

} // namespace
} // namespace vehicle
