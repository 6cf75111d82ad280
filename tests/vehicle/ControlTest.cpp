/*
 * Tests how a car obeys keys, scripts, its gearbox and presets, and how the scene manager and the
 * settings behave around it. Key changes are posted to the run's input and take effect over the
 * frames that follow. A TestDrive supplies its own inputs, which win over the keyboard until
 * DisableOverrideInputs is called, so cases that drive by key call it first. Cases about start-up
 * use a bare runtime instead, because settings have to be changed before anything reads them.
 */
#include <gmock/gmock.h>

#include "content/vehicle/VehicleKit.h"
#include "engine/assets/AssetFiles.h"
#include "engine/assets/Config.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "tests/vehicle/TestDrive.h"
#include "vehicle/input/Drovik_InputActions.h"
#include "vehicle/services/Drovik_Events.h"
#include "vehicle/services/Drovik_SceneManager.h"
#include "vehicle/services/Drovik_Settings.h"
#include "vehicle/visuals/Drovik_Lights.h"

namespace vehicle {
namespace {

// Posts the change and then runs 0.1 s, so that the car has reacted when this returns. The key
// stays as it is until another change is posted.
void SetKey(TestDrive& drive, const std::string& key, bool isDown) {
    engine::PerRun<engine::Input>().Post(engine::input_events::Key{key, isDown});
    drive.Run(0.1);
}

void Tap(TestDrive& drive, const std::string& key) {
    SetKey(drive, key, true);
    SetKey(drive, key, false);
}

TEST(Control, KeysDriveTheCarUnlessTheGameHasTakenOver) {
    TestDrive drive;
    SetKey(drive, "W", true);
    SetKey(drive, "A", true);
    // W is held down, but the inputs of the test drive still override it.
    EXPECT_EQ(drive.car.throttleInput_P, 0);

    // The keys are still down from before, so they take effect without being pressed again.
    Drovik_InputManager::Instance().DisableOverrideInputs();
    drive.Run(2);
    EXPECT_GT(drive.car.speed, 20);
    EXPECT_LT(drive.Yaw(), -10);
}

TEST(Control, CommandsReachOnlyACarThatThePlayerControls) {
    TestDrive drive;
    Drovik_InputManager::Instance().DisableOverrideInputs();
    Drovik_Settings::Instance().useInputDebugger = true;

    std::vector<std::string> lines;
    Drovik_Events::Instance().OnDrovikUIInformer.Subscribe(
        &drive.car, [&](const std::string& line) { lines.push_back(line); });

    // K lights the high beam only while it is held, so one tap gives two lines, True on the press
    // and False on the release.
    for (const char* key : {"F1", "K", "N"}) {
        Tap(drive, key);
    }
    drive.car.SetCanControl(false);
    // Were this obeyed, ABS would be on again and a fifth line would be recorded.
    Tap(drive, "F1");

    EXPECT_FALSE(drive.car.Stability()->ABS);
    EXPECT_TRUE(drive.car.NGearNow);
    EXPECT_THAT(lines,
                testing::ElementsAre("Switched ABS To False", "Switched High Beam Lights To True",
                                     "Switched High Beam Lights To False", "Shifted To N"));
}

TEST(Control, AReboundKeyIsStoredAndReplacesTheOldOne) {
    TestDrive drive;
    Drovik_InputManager::Instance().DisableOverrideInputs();
    engine::InputAction& throttle = Drovik_InputActions::Instance().Find("Throttle");

    throttle.bindings.front().overridePath = "U";
    Drovik_RebindSaveLoad::Save();
    // Dropping the override from memory first proves that Load brings U back from storage.
    throttle.RemoveOverrides();
    Drovik_RebindSaveLoad::Load();
    // Text that cannot be parsed must leave the loaded binding as it is.
    Drovik_InputActions::Instance().LoadOverrides("{damaged");

    SetKey(drive, "W", true);
    EXPECT_EQ(drive.car.throttleInput_P, 0);
    SetKey(drive, "U", true);
    EXPECT_EQ(drive.car.throttleInput_P, 1);
}

TEST(Control, LosingControlReleasesThePedalsButKeepsTheHandbrake) {
    TestDrive drive;
    // A throttle of 7 is out of range and has to reach the car as 1.
    drive.inputs = {.throttleInput = 7, .brakeInput = 0.5F, .handbrakeInput = 1};
    drive.Run(0.1);
    EXPECT_EQ(drive.car.throttleInput_P, 1);
    EXPECT_TRUE(drive.car.Lights()->brakeLights);

    drive.car.SetCanControl(false);
    drive.Run(0.1);

    EXPECT_EQ(drive.car.throttleInput_P, 0);
    EXPECT_EQ(drive.car.brakeInput_P, 0);
    EXPECT_EQ(drive.car.handbrakeInput_P, 1);
}

TEST(Control, AScriptDrivesThroughADisabledInputPart) {
    TestDrive drive;
    // With the part switched off, nothing overwrites the values written below, and the car goes on
    // reading them.
    drive.car.Inputs()->SetEnabled(false);
    drive.car.Inputs()->throttleInput = 0.4F;
    drive.car.Inputs()->steerInput = 1;
    drive.Run(2);

    EXPECT_GT(drive.Yaw(), 20);
}

TEST(Control, AManualGearboxRefusesReverseAtSpeed) {
    TestDrive drive;
    Drovik::SetAutomaticGear(drive.car, false);
    Drovik_Gearbox& gearbox = *drive.car.Gearbox();

    drive.AccelerateTo(100);
    // Below gear 0, the lowest forward gear, comes reverse, so at 100 this request has to be
    // ignored.
    gearbox.ShiftDown();
    drive.Run(0.5);
    EXPECT_EQ(gearbox.gearState, GearState::InForwardGear);
    EXPECT_EQ(gearbox.currentGear, 0);

    gearbox.ShiftUp();
    // Arrives while the first shift is under way and is dropped: the car ends in gear 1, not 2.
    // Until the shift is over, the gearbox passes on no torque.
    gearbox.ShiftUp();
    drive.Run(0.1);
    EXPECT_EQ(gearbox.producedTorqueAsNM, 0);
    drive.Run(0.5);
    EXPECT_EQ(gearbox.currentGear, 1);
}

TEST(Kit, APresetIsTakenWhenTheCarIsNextEnabled) {
    TestDrive drive;
    Drovik::SetBehavior(1);
    drive.Run(0.1);
    // A preset does not touch a car that is already enabled, so traction control is still on.
    EXPECT_TRUE(drive.car.Stability()->TCS);

    // Enabling is the moment at which the car reads the preset, so it has to be switched off
    // first.
    drive.car.SetEnabled(false);
    drive.car.SetEnabled(true);
    drive.Run(0.1);

    EXPECT_FALSE(drive.car.Stability()->TCS);
    EXPECT_FLOAT_EQ(drive.car.Stability()->steerHelperStrength, 0.3F);
    EXPECT_TRUE(drive.car.RearAxle()->leftWheelCollider->driftMode);
    EXPECT_LT(drive.AccelerateTo(100), 8);
}

TEST(Kit, TheSceneManagerFollowsThePlayersVehicle) {
    TestDrive drive;
    int changes = 0;
    Drovik_Events::Instance().OnVehicleChanged.Subscribe(&drive.car, [&] { ++changes; });

    auto& second = Drovik::SpawnJastel(content::BareCar(content::VehicleSetup::Standard()),
                                       {10, 0, 0}, {}, true, true, false);
    drive.Run(0.1);
    const Drovik_SceneManager& manager = Drovik_SceneManager::Instance();
    EXPECT_EQ(manager.activePlayerVehicle, &second);
    EXPECT_EQ(manager.allVehicles.size(), 2U);
    EXPECT_FALSE(second.engineRunning);

    second.Object().Destroy();
    drive.Run(0.1);
    EXPECT_EQ(manager.allVehicles.size(), 1U);
    // Spawning the second car and destroying it again give one announcement between them.
    EXPECT_EQ(changes, 1);
}

TEST(Kit, TheSceneManagerSetsTheRunsClockAndOpensTheTelemetryWindow) {
    const struct {
        bool overrides, useTelemetry, hasWindow;
        float step;
        int frameRate, windows, warnings;
    } cases[] = {{true, true, true, 0.01F, 30, 1, 0},
                 {true, true, false, 0.01F, 30, 0, 1},
                 {false, false, true, engine::Time::DEFAULT_PHYSICS_STEP, 60, 0, 0}};

    for (const auto& [overrides, useTelemetry, hasWindow, step, frameRate, windows, warnings] :
         cases) {
        // A new runtime for each row, so that settings, templates and the scene manager do not
        // carry over from the row before.
        engine::Runtime runtime;
        const engine::LogRecorder log;
        Drovik_Settings& settings = Drovik_Settings::Instance();
        settings.overrideFixedTimeStep = overrides;
        settings.overrideFPS = overrides;
        // Written in the last row too, where the override flags are off: the engine must then keep
        // its default step and 60 frames a second.
        settings.fixedTimeStep = 0.01F;
        settings.maxFPS = 30;
        settings.useTelemetry = useTelemetry;
        if (hasWindow) {
            engine::RegisterTemplate(std::string(Drovik_Settings::TELEMETRY_TEMPLATE),
                                     [](engine::SceneObject&) {});
        }

        (void)Drovik_SceneManager::Instance();
        runtime.RunFor(0.1);

        EXPECT_EQ(engine::Time::PhysicsStep(), step) << overrides;
        EXPECT_EQ(engine::Time::TargetFrameRate(), frameRate) << overrides;
        EXPECT_EQ(engine::SceneObject::FindInScene("Telemetry") != nullptr, windows == 1)
            << hasWindow;
        // A telemetry window that is wanted but has no template gives a warning and no object.
        EXPECT_EQ(log.Count("no telemetry window"), warnings) << hasWindow;
    }
}

TEST(Kit, TheGamesSettingsKeepItsStepAndRefuseOneThatCouldNeverRun) {
    {
        const engine::Runtime runtime;
        EXPECT_EQ(Drovik_Settings::Instance().fixedTimeStep, engine::Time::DEFAULT_PHYSICS_STEP);
    }

    for (const float step : {0.0F, 0.5F}) {
        const engine::Runtime runtime;
        // Edited before the settings are first asked for, since that is when they are checked.
        // Both 0 and 0.5 are refused, with an error that names the field.
        engine::EditConfig<Drovik_Settings>("vehicle/settings").fixedTimeStep = step;
        EXPECT_THAT([] { (void)Drovik_Settings::Instance(); },
                    testing::ThrowsMessage<engine::AssetError>(testing::HasSubstr("fixedTimeStep")))
            << step;
    }
}

TEST(Kit, TheSteeringCurveRunsStraightFromKeyToKey) {
    const struct {
        // Up to 100 the share falls by 0.008 for each unit of speed, so 25 gives 1 - 0.2 = 0.8.
        // After that it falls far more slowly, to 0.175 at 150 and 0.15 at 300. Both specs must
        // start with the same curve.
        float speed, share;
    } cases[] = {{0, 1}, {25, 0.8F}, {50, 0.6F}, {100, 0.2F}, {150, 0.175F}, {300, 0.15F}};

    for (const auto& [speed, share] : cases) {
        EXPECT_NEAR(InputSpec{}.steeringCurve.Evaluate(speed), share, 1e-5F) << speed;
        EXPECT_NEAR(BehaviorType{}.steeringCurve.Evaluate(speed), share, 1e-5F) << speed;
    }
}

TEST(Kit, APartWithNoVehicleSaysSoAndSwitchesItselfOff) {
    engine::Runtime runtime;
    const engine::LogRecorder log;

    // No vehicle stands above this object, so the part has to disable itself and name the object
    // in a single error.
    auto& part = engine::SceneObject::Create("Stray").Add<Drovik_Input>();
    runtime.RunFor(0.1);

    EXPECT_FALSE(part.IsEnabled());
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("named Stray is disabled")));
}

} // namespace
} // namespace vehicle
