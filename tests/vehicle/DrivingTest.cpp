/*
 * Drives a simulated car frame by frame and checks its motion, driving aids, addons and wheels
 * against bounds. A TestDrive sets up a run of its own, lets the car settle for a second and then
 * obeys whatever its inputs hold while frames run. Settings that must be in place when the car is
 * built go through the tune callback, while addons are fitted afterwards. Comparisons build one
 * fresh drive per variant, so that nothing carries over between them. Where only a calculation
 * matters, the part is called directly and no frames run.
 */
#include <gmock/gmock.h>

#include "content/vehicle/VehicleKit.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "tests/vehicle/TestDrive.h"
#include "vehicle/aids/Drovik_FuelTank.h"
#include "vehicle/aids/Drovik_Limiter.h"
#include "vehicle/aids/Drovik_Nos.h"
#include "vehicle/drivetrain/Drovik_Differential.h"
#include "vehicle/services/Drovik_Settings.h"
#include "vehicle/wheels/Drovik_Axle.h"

namespace vehicle {
namespace {

using content::VehicleSetup;

// Adds the part to the object that holds the addons manager, not to the car's root. Call it before
// the frames in which the part should act.
template <class T>
T& Fit(TestDrive& drive) {
    return content::AddPart<T>(drive.car.OtherAddonsManager()->Object());
}

TEST(Driving, AParkedCarStaysStillOnItsWheels) {
    TestDrive drive;
    // The constructor has already run one second. These two let the suspension come to rest, so
    // that the 30 seconds below measure creep and not settling.
    drive.Run(2);
    const engine::Vec3 parked = drive.Position();

    drive.Run(30);

    EXPECT_LT(glm::distance(drive.Position(), parked), 0.001F);
    EXPECT_NEAR(parked.y, 0, 0.01F);
    EXPECT_TRUE(drive.car.IsGrounded());
    EXPECT_NEAR(drive.car.Object().Descendant("WheelFL").Position().y, 0.39F, 0.01F);
    // No input has been given, so this is the idle speed.
    EXPECT_THAT(drive.car.engineRPM, testing::AllOf(testing::Gt(600), testing::Lt(1000)));
}

TEST(Driving, AcceleratesThroughTheGearsWithoutHunting) {
    TestDrive drive;
    drive.AccelerateTo(30, 0.2F);

    // Starts with the gear reached at 30 km/h, so that back() has something to compare with.
    std::vector<int> gears{drive.car.currentGear};
    // Asked before each frame, it notes a gear only when it differs from the last one noted. A
    // downshift on the way would therefore add entries, such as 2, 3, 2, 3, and break the exact
    // list expected below.
    const auto passes = [&](float kmh) {
        if (drive.car.currentGear != gears.back()) {
            gears.push_back(drive.car.currentGear);
        }
        return drive.car.speed >= kmh;
    };
    drive.inputs.throttleInput = 0.4F;
    // A car that fails to reach the speed gives the limit of 30, which fails the bound of 5 as
    // well.
    const double to100 = drive.RunUntil([&] { return passes(100); }, 30);
    const double to220 = to100 + drive.RunUntil([&] { return passes(220); }, 30);

    EXPECT_LT(to100, 5);
    EXPECT_LT(to220, 15);
    EXPECT_THAT(gears, testing::ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_NEAR(drive.Position().x, 0, 0.1F);
}

// Gives the same throttle for the same 12 seconds at three frame rates and compares the final
// speeds with the one at 60 frames per second.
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
        // The tune callback leaves the setup alone. It is used for its timing, as it runs after
        // the runtime exists and before the car is built.
        TestDrive drive(
            [step](VehicleSetup&) { Drovik_Settings::Instance().fixedTimeStep = step; });
        // Shows that the setting reached the engine's clock. Otherwise both drives could use the
        // same step and agree for no reason.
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

    // Assigning a whole new set of inputs also clears the throttle that AccelerateTo left pressed.
    drive.inputs = {.brakeInput = 1};
    EXPECT_LT(drive.RunUntil([&] { return drive.car.speed < 0.1F; }, 20), 5);
    // The brake stays down at a standstill, which is where a switch to reverse would show.
    drive.Run(5);

    EXPECT_NEAR(drive.car.speed, 0, 0.1F) << "the finish line's brake must not become reverse";
    EXPECT_EQ(drive.car.currentGear, 0);

    drive.inputs = {};
    EXPECT_LT(drive.AccelerateTo(50), 4);
}

// The speed is signed, so reversing shows as a negative number. The throttle in the second half
// has to stop the backward roll before the car can gain 10 km/h forwards.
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

        // Turns the speed into a sign with a dead band of 1 km/h. A speed of 15 gives 1 - 0 = 1,
        // -12 gives 0 - 1 = -1, and a creep of 0.4 gives 0.
        EXPECT_EQ((drive.car.speed > 1) - (drive.car.speed < -1), direction);
        // Compares two truths, so the rear brakes must hold in P and must be free in the other
        // three positions.
        EXPECT_EQ(drive.car.RearAxle()->producedBrakeTorqueNM > 0, lever == P);
    }
}

TEST(Driving, AStoppedEngineTakesASecondToStart) {
    TestDrive drive;
    drive.car.Engine()->StopEngine();
    drive.inputs.throttleInput = 0.4F;
    drive.Run(3);
    // The throttle is open for all three seconds, so a standstill here means that a stopped engine
    // gives no drive.
    EXPECT_NEAR(drive.car.speed, 0, 0.1F);
    EXPECT_LT(drive.car.engineRPM, 1);

    drive.car.Engine()->StartEngine();
    // RunUntil answers in whole frames of 1/60 second, so the tolerance of 0.05 allows three
    // frames either way.
    EXPECT_NEAR(drive.RunUntil([&] { return drive.car.engineRunning; }, 5), 1, 0.05);
    EXPECT_LT(drive.AccelerateTo(50), 4);
}

TEST(Driving, TheRevLimiterHoldsAFreeEngine) {
    TestDrive drive;
    // In neutral the road puts no load on the engine, and only the limiter can keep it below its
    // maximum.
    drive.car.Gearbox()->ShiftToN();
    drive.inputs.throttleInput = 1;
    drive.Run(5);

    // With a maximum of 8000, for example, the engine would have to settle between 7600 and 8000.
    EXPECT_NEAR(drive.car.engineRPM, 0.975F * drive.car.maxEngineRPM, 200);
    EXPECT_NEAR(drive.car.speed, 0, 0.1F);
}

TEST(Driving, SteeringIsAHeadingRelativeToTheRoad) {
    TestDrive drive;
    drive.AccelerateTo(80);
    drive.inputs.throttleInput = 0.15F;

    // The road turns under the car while the steering stays at zero, so the car must come round to
    // 10 degrees by itself.
    drive.road.SetRotation(engine::Euler(0, 10, 0));
    drive.Run(3);
    EXPECT_NEAR(drive.Yaw(), 10, 0.5F);

    drive.inputs.steerInput = -0.5F;
    drive.Run(3);
    // The curve narrows or widens the lock with speed, so it is read at the speed that the car has
    // when its heading is checked. With a lock of 8, half steering to the left would give a
    // heading of 10 - 4 = 6.
    const float lock = drive.car.FrontAxle()->maxSteerAngle *
                       drive.car.Inputs()->steeringCurve.Evaluate(drive.car.speed);
    EXPECT_NEAR(drive.Yaw(), 10 - lock / 2, 1);
}

// The cars close at 300 km/h, or about 1.39 metres per frame. The gap grows by 0.09 metres per run
// and so spreads over 1.71 metres, which makes them meet at different points within a frame. A
// collision check that looked only at where the cars stand after a step could miss some of these.
TEST(Driving, AnOncomingCarIsAlwaysHit) {
    for (int run = 0; run < 20; ++run) {
        TestDrive drive;
        drive.AccelerateTo(200);

        const auto& hull = drive.car.Object().Require<engine::BoxCollider>();
        // Even runs meet head on, and odd runs share only a strip of 0.15 metres at the side.
        const float overlap = run % 2 == 0 ? hull.size.x : 0.15F;
        const float gap = 20 + 0.09F * static_cast<float>(run);
        engine::SceneObject& oncoming = engine::SceneObject::Create("Oncoming");
        // Works in the car's own space: the sideways offset is the hull's width less the overlap,
        // and the gap is measured from the hull's centre straight ahead.
        oncoming.SetPosition(drive.car.Object().TransformPoint(
            hull.center + engine::Vec3{hull.size.x - overlap, 0, gap}));
        oncoming.Add<engine::BoxCollider>().size = hull.size;

        auto& body = oncoming.Add<engine::Rigidbody>();
        body.SetMass(1500);
        // It has no wheels to stand on, so without gravity it keeps the height of the car's hull.
        body.SetUseGravity(false);
        body.SetVelocity({0, 0, -100 / engine::MPS_TO_KMH});

        float impulse = 0;
        // One crash can report several contacts, and the strongest counts. The handler writes to a
        // local of this run, so the body must not be run beyond it.
        body.OnCollisionEnter.Subscribe(&body, [&](const engine::Collision& collision) {
            impulse = std::max(impulse, glm::length(collision.impulse));
        });
        drive.Run(0.4);

        // For a body of 1500 kg, an impulse of 30000 means a change in speed of 20 metres per
        // second.
        EXPECT_GT(impulse, 30000) << run;
    }
}

TEST(Aids, TractionControlCutsWheelspin) {
    const auto meanSpin = [](bool isOn) {
        TestDrive drive([&](VehicleSetup& setup) { setup.stability.TCS = isOn; }, "Dirt");
        drive.inputs.throttleInput = 0.6F;

        float kmh = 0;
        // Three seconds at 60 frames are 180 frames, so adding a 180th of each frame's excess
        // wheel speed gives the mean. Change the duration and the divisor together.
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
        // Each of the 120 frames in two seconds adds its share if the wheel hardly turns, so 96
        // locked frames come to 0.8.
        drive.Run(2, [&] { share += wheel.Rpm() < 1 ? 1.0F / 120 : 0; });
        return share;
    };

    EXPECT_GT(lockedShare(false), 0.8F);
    EXPECT_LT(lockedShare(true), 0.3F);
}

// Turns the car suddenly at 140 km/h, by four strengths to either side, and counts the drives that
// end up facing more than 90 degrees away. Several strengths are needed because a single one might
// spin both cars or neither.
TEST(Aids, StabilityControlLessensSpins) {
    const auto spins = [](bool isOn) {
        int count = 0;
        for (const float kick : {-2.3F, -2.2F, -2.1F, -2.0F, 2.0F, 2.1F, 2.2F, 2.3F}) {
            const auto tune = [&](VehicleSetup& setup) {
                setup.stability.ESP = isOn;
                // Off in both variants, so that it cannot catch a spin in place of the control
                // under test.
                setup.stability.steeringHelper = false;
            };
            TestDrive drive(tune, "Dirt");
            drive.AccelerateTo(140);
            drive.car.Rigid().SetAngularVelocity({0, kick, 0});
            // RunUntil answers exactly the limit when the car did not come round, so anything
            // below 3 is a spin.
            count += drive.RunUntil([&] { return std::abs(drive.Yaw()) > 90; }, 3) < 3 ? 1 : 0;
        }
        return count;
    };

    EXPECT_LT(spins(true), spins(false));
}

TEST(Aids, ACarOnItsRoofIsSetBackOnItsWheels) {
    TestDrive drive;
    // Sets the car down upside down, high enough for its roof to clear the road.
    Drovik::Transport({0, 1.4F, 0}, engine::Euler(0, 0, 180));

    drive.Run(2.5);
    // It must still lie on its roof here, so the reset has to fall between 2.5 and 6.5 seconds
    // after the roll.
    EXPECT_LT(drive.car.Object().Up().y, 0);

    drive.Run(4);
    EXPECT_GT(drive.car.Object().Up().y, 0.99F);
    EXPECT_TRUE(drive.car.IsGrounded());
}

TEST(Addons, NitrousAndTurboEachAddSpeed) {
    const auto speedWith = [](bool turbo, float nosInput) {
        TestDrive drive([&](VehicleSetup& setup) { setup.engine.turboCharged = turbo; });
        // Fitted in the plain drive too, so that the variants differ only in the turbo and in the
        // use of nitrous.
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
    // The nitrous input is still pressed, so the part has to stop by itself when it runs dry.
    drive.Run(1.5);
    EXPECT_FALSE(nos.nosInUse);
    EXPECT_LT(nos.amount, 0.05F);

    drive.inputs = {};
    drive.Run(4);
    // Compared exactly, so refilling must end at 1 and not run past it.
    EXPECT_EQ(nos.amount, 1);
}

TEST(Addons, TheLimiterHoldsItsGearsSpeed) {
    TestDrive drive;
    Fit<Drovik_Limiter>(drive).limitSpeedAtGear = {40};

    drive.inputs.throttleInput = 0.4F;
    // The same throttle takes an unlimited car from 30 to 100 km/h in under five seconds, so ten
    // are ample to break the limit.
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
    // Refill must restore the capacity set above, after the part was added.
    EXPECT_EQ(tank.fuelTankCapacity, 0.05F);
}

TEST(Wheels, EachFeelsTheGroundUnderIt) {
    TestDrive drive(nullptr, "Terrain");
    auto& terrain = drive.road.Require<Terrain>();
    terrain.groundMaterial = "Terrain";
    terrain.size = {20, 0, 20};
    // Two cells across 20 metres meet at x = 10. The car faces +z there, so its left wheels stand
    // below 10 and its right wheels above.
    terrain.alphamapWidth = 2;
    terrain.layers = {{1, 1}, {0, 0.5F}};

    // Astride the border between the two cells.
    Drovik::Transport({10, 0, 10}, {});
    drive.Run(0.2);

    EXPECT_EQ(drive.car.FrontAxle()->leftWheelCollider->groundIndex, 0);
    EXPECT_EQ(drive.car.FrontAxle()->rightWheelCollider->groundIndex, 1);
}

// Gives the car unusual tyres and drives it first, because a part that rewrites the friction
// curves would do so while running. The values are compared exactly, as they should arrive
// unchanged.
TEST(Wheels, KeepTheTyresThatTheCarWasBuiltWith) {
    const vehicle::Tyre tyre{{0.3F, 0.9F, 0.9F, 0.6F}, {0.1F, 0.95F, 0.6F, 0.7F}};
    TestDrive drive([&](VehicleSetup& setup) { setup.wheels.tyre = tyre; });
    drive.AccelerateTo(40);

    for (const auto& wheel : drive.car.AllWheelColliders()) {
        const engine::WheelCollider& physics = wheel->WheelCollider();
        for (const auto& [curve, authored] : {std::pair{physics.forwardFriction, tyre.forward},
                                              std::pair{physics.sidewaysFriction, tyre.sideways}}) {
            EXPECT_EQ(curve.extremumSlip, authored.extremumSlip) << wheel->Name();
            EXPECT_EQ(curve.extremumValue, authored.extremumValue) << wheel->Name();
            EXPECT_EQ(curve.asymptoteSlip, authored.asymptoteSlip) << wheel->Name();
            EXPECT_EQ(curve.asymptoteValue, authored.asymptoteValue) << wheel->Name();
        }
    }
}

// Calls the steering directly with no frames in between, so the car's own steering cannot
// overwrite the angles. A positive angle steers right, which makes the right wheel the inner one:
// at 10 degrees it turns 11.53 and the left wheel 9.21. Both grow in proportion, so 30 degrees
// gives three times as much.
TEST(Wheels, TheWheelOnTheInsideOfATurnSteersFarther) {
    TestDrive drive;
    Drovik_WheelCollider& left = *drive.car.FrontAxle()->leftWheelCollider;
    Drovik_WheelCollider& right = *drive.car.FrontAxle()->rightWheelCollider;

    const struct {
        float steering, left, right;
    } cases[] = {
        {10, 9.2107F, 11.5299F}, {-10, -11.5299F, -9.2107F}, {30, 27.632F, 34.590F}, {0, 0, 0}};
    for (const auto& [steering, leftAngle, rightAngle] : cases) {
        left.ApplySteering(steering);
        right.ApplySteering(steering);
        EXPECT_NEAR(left.WheelCollider().steerAngle, leftAngle, 1e-3F) << steering;
        EXPECT_NEAR(right.WheelCollider().steerAngle, rightAngle, 1e-3F) << steering;
    }

    // A wheel whose physics is off keeps the angle that it had.
    left.ApplySteering(20);
    left.WheelCollider().SetEnabled(false);
    left.ApplySteering(-20);
    // The earlier 20 degrees gave 20 * 0.92107 = 18.421. Had the second call counted, the angle
    // would be about -23.06.
    EXPECT_NEAR(left.WheelCollider().steerAngle, 18.421F, 1e-3F);
}

// Splits a torque of 100 by wheel speed, and the two sides add up to 100 in every row. In the open
// rows the faster wheel loses the difference in speed over the sum: 200 against 100 moves 100 /
// 300 of the torque, so 50 - 33.333 leaves 16.667. The limited type moves less as its ratio rises:
// at 80 only a fifth of the 50 moves, leaving 40. Ratios outside 0 to 100 act like the nearer end.
TEST(Differential, TheFasterWheelGivesUpWhatItsTypeLetsGo) {
    using enum DifferentialType;
    const struct {
        DifferentialType type;
        float limitedSlipRatio, leftRpm, rightRpm, left, right;
    } cases[] = {
        {Open, 80, 300, 100, 0, 100},           {Open, 80, 100, 300, 100, 0},
        {Open, 80, 200, 100, 16.667F, 83.333F}, {Open, 80, 0, 0, 50, 50},
        {Open, 80, -300, -100, 0, 100},         {Limited, 80, 300, 100, 40, 60},
        {Limited, 80, 100, 300, 60, 40},        {Limited, 100, 300, 100, 50, 50},
        {Limited, 150, 300, 100, 50, 50},       {Limited, -20, 300, 100, 0, 100},
        {FullLocked, 80, 300, 100, 0, 100},     {FullLocked, 80, 100, 300, 100, 0},
        {FullLocked, 80, 0, 0, 0, 100},         {Direct, 80, 300, 100, 50, 50},
    };

    Drovik_Differential differential;
    for (const auto& [type, limitedSlipRatio, leftRpm, rightRpm, left, right] : cases) {
        differential.differentialType = type;
        differential.limitedSlipRatio = limitedSlipRatio;
        const auto [toLeft, toRight] = differential.Split(100, leftRpm, rightRpm);
        EXPECT_NEAR(toLeft, left, 1e-3F) << leftRpm << " " << rightRpm << " " << limitedSlipRatio;
        EXPECT_NEAR(toRight, right, 1e-3F) << leftRpm << " " << rightRpm << " " << limitedSlipRatio;
    }
}

TEST(Differential, InATurnTheOuterWheelGetsLessOfTheFinalDrivesTorque) {
    TestDrive drive([](VehicleSetup& setup) { setup.differential.limitedSlipRatio = 0; });
    drive.AccelerateTo(40);

    // The road bends right, so that the car follows it round to the right.
    drive.Run(2, [&] { drive.road.Rotate({0, 20 * engine::Time::Delta(), 0}); });

    const Drovik_Differential& differential = *drive.car.Differential();
    const Drovik_Axle& rear = *drive.car.RearAxle();
    EXPECT_GT(drive.Yaw(), 20);
    // On a right-hand bend the left wheel is the outer and faster one.
    EXPECT_LT(differential.outputLeft, 0.995F * differential.outputRight);
    EXPECT_NEAR(differential.outputLeft + differential.outputRight,
                differential.receivedTorqueAsNM * differential.finalDriveRatio, 1e-2F);
    // The axle must pass on what the differential put out, without rounding or scaling.
    EXPECT_EQ(rear.producedMotorTorqueNM_Left, differential.outputLeft);
    EXPECT_EQ(rear.producedMotorTorqueNM_Right, differential.outputRight);
}

TEST(Wheels, AFlatTyreLowersItsCornerUntilItIsInflated) {
    TestDrive drive;
    Drovik_WheelCollider& wheel = *drive.car.FrontAxle()->leftWheelCollider;
    const float height = wheel.Object().Position().y;

    wheel.Deflate();
    // A second puncture of a flat tyre must change nothing. If each call lowered the wheel by
    // 0.06, the drop would be 0.12 and fail the check below.
    wheel.Deflate();
    drive.Run(2);
    EXPECT_NEAR(wheel.Object().Position().y, height - 0.06F, 0.02F);

    wheel.Inflate();
    drive.Run(2);
    EXPECT_NEAR(wheel.Object().Position().y, height, 0.002F);
}

} // namespace
} // namespace vehicle
