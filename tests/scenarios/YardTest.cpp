/*
 * Plays a driving demo the way a user would: the tests press named buttons, hold pedals and drag
 * across the screen, let simulated time pass, and then read the car, the cameras and the texts on
 * show. The fixture launches the demo before each test. Input only takes effect as time is
 * stepped, so pedals are followed by a Step or by a WaitUntil on the outcome. Tests of stored
 * choices launch the demo again halfway through and compare the new car with what was chosen
 * before.
 */
#include "engine/audio/Audio.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Quality.h"
#include "engine/scene/Find.h"
#include "engine/storage/Preferences.h"
#include "tests/scenarios/Scenario.h"
#include "vehicle/aids/Drovik_FuelTank.h"
#include "vehicle/aids/Drovik_Nos.h"
#include "vehicle/cameras/Drovik_Camera.h"
#include "vehicle/cameras/Drovik_ShowroomCamera.h"
#include "vehicle/drivetrain/Drovik_Gearbox.h"
#include "vehicle/services/Drovik.h"
#include "vehicle/services/Drovik_Settings.h"
#include "vehicle/ui/CustomizationButtons.h"
#include "vehicle/wheels/Drovik_WheelCollider.h"

namespace scenarios {
namespace {

using engine::Vec2;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;
using namespace vehicle;

class Yard : public Scenario {
protected:
    void SetUp() override { Start(); }

    // Doubles as the restart: a test may call it again, after which only stored choices can still
    // show.
    void Start() {
        LaunchDemo("vehicle");
        WaitForScene("Yard");
        game->Step(0.5);
    }

    // Starts with the back button, so the scene being left must offer one.
    void GoTo(const std::string& button, const std::string& scene) {
        Press("back");
        Press(button);
        WaitForScene(scene);
    }

    // Order matters: a dropdown or tab has to be pressed before the entries inside it.
    void PressAll(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            Press(name);
        }
    }

    // The pointer stays down until the test calls game->Up(), so the pedal remains pressed through
    // the steps in between.
    void Hold(const std::string& pedal) { game->Down(game->PointOf(pedal).value()); }

    // Moves in two halves before letting go: from {200, 600} by {100, 0}, the pointer passes {250,
    // 600} and ends at {300, 600}.
    void Drag(Vec2 from, Vec2 by) {
        game->Down(from);
        game->Move(from + by / 2.0F);
        game->Move(from + by);
        game->Up();
    }

    // The input is read while the key is still down. The half second after the release lets the
    // throttle drop, so that a following call for another key does not measure this one.
    float ThrottleWithKey(const std::string& key) {
        game->Key(key, true);
        game->Step(0.5);
        const float throttle = Car().throttleInput_P;
        game->Key(key, false);
        game->Step(0.5);
        return throttle;
    }

    // Looked up at every use, because a restart or a change of scene can leave an earlier
    // reference pointing at a car that is gone.
    static Drovik_CarController& Car() { return *PlayerVehicle(); }
    static engine::Vec3 Position() { return Car().Object().Position(); }
    static void PutCarAt(float x, float z) { Drovik::Transport({x, 0, z}, {}); }

    static engine::Color Paint() {
        const auto& body = Car().Object().Descendant("Body").Require<engine::MeshRenderer>();
        return body.materials.at(body.FindMaterial("paint"))->baseColor;
    }

    /// The names of the wheels, spoilers and projections that are drawn.
    static std::set<std::string> Fittings() {
        // A set, so wheels that share a name count once: a car on stock wheels yields the single
        // entry wheels_stock_bandit.
        std::set<std::string> names;
        for (const auto* mesh : Car().Object().GetAllInChildren<engine::MeshRenderer>()) {
            const std::string& name = mesh->Name();
            const bool isFitting = name.starts_with("wheels_") || name.starts_with("spoiler_") ||
                                   name.starts_with("Drovik_VehicleUpgrade");
            // A renderer whose mesh has no indices draws nothing, so it does not count as fitted.
            if (isFitting && !mesh->mesh->Data().indices.empty()) {
                names.insert(name);
            }
        }
        return names;
    }
};

TEST_F(Yard, PedalsDriveSteerAndBrakeWhileTheTelemetryFollows) {
    Press("telemetryButton");
    EXPECT_EQ(game->Text("Telemetry/gear"), "Gear: 1");

    // The nitrous has yet to be fitted.
    Hold("nos");
    game->Step(0.3);
    EXPECT_EQ(Car().throttleInput_P, 0);
    game->Up();

    Hold("throttle");
    game->Step(1.5);
    EXPECT_GT(Car().speed, 30);
    EXPECT_EQ(game->Text("throttle_P"), "Player Throttle: 1.00");
    EXPECT_EQ(game->Text("Wheel/hit"), "Hit: Asphalt");
    game->Up();

    Hold("right");
    game->Step(0.7);
    game->Up();
    // DeltaAngle gives a signed turn, so a heading of 350 counts as -10 and a swerve to the left
    // cannot pass.
    EXPECT_GT(engine::DeltaAngle(0, Car().Object().EulerAngles().y), 10);

    // The car still rolls from the throttle above, and the brake has to stop it before reverse
    // engages, so the test waits for the gear text and not for a fixed time.
    Hold("/brake");
    WaitUntil("reverse", [&] { return game->Text("Telemetry/gear") == "Gear: R"; });
}

TEST_F(Yard, DropdownsChangeTheirSettingsAndTheLeverSelectsAGear) {
    // After settingsButton the names go in pairs, a dropdown and then the option to pick from it.
    // The checks below follow the same order.
    PressAll({"settingsButton", "audio", "Off", "quality", "Low", "controller", "Joystick",
              "behavior", "Drift", "gearbox", "Manual"});
    EXPECT_TRUE(engine::PerRun<engine::Audio>().listenerPaused);
    EXPECT_EQ(engine::Quality::Level(), 0);
    EXPECT_EQ(Drovik_Settings::Instance().mobileController, MobileController::Joystick);
    EXPECT_TRUE(Car().AllWheelColliders().back()->driftMode);
    EXPECT_EQ(Car().Gearbox()->transmissionType, TransmissionType::Manual);

    PressAll({"gearbox", "Selector", "closeButton"});
    // Speed is signed: with the lever moved 35 along x, the same throttle pedal must drive the car
    // below -5.
    Drag(game->PointOf("gearSlider").value(), {35, 0});
    Hold("throttle");
    WaitUntil("backing up", [] { return Car().speed < -5; });
    game->Up();

    // Another scene's dropdowns show what holds there.
    GoTo("openGroundButton", "OpenGround");
    Press("settingsButton");
    game->Step(0.5);
    // The audio choice outlasts the change of scene, while the gearbox reads Automatic although
    // Selector was picked in the yard.
    EXPECT_EQ(game->Text("audio/caption"), "Off");
    EXPECT_EQ(game->Text("gearbox/caption"), "Automatic");
}

TEST_F(Yard, DragsTurnTheCameras) {
    const auto& camera = *engine::FindComponent<Drovik_Camera>();
    Drag({200, 600}, {100, 0});
    EXPECT_LT(camera.Object().Position().x, -3);
    // Nobody touches the screen here, so the camera has to swing back to within 1 of straight
    // behind by itself.
    WaitUntil("the view from behind", [&] { return std::abs(camera.orbitX) < 1; });

    GoTo("workshopButton", "Workshop");
    Press("Red");
    const auto& orbit = *engine::FindComponent<Drovik_ShowroomCamera>();
    const float before = orbit.orbitX;
    Drag({200, 300}, {100, 0});
    // Compared with the angle before the drag, as the orbit need not start at 0. A drag of 100
    // must turn it by 40, or 0.4 for each unit.
    EXPECT_NEAR(orbit.orbitX - before, 40, 1);
}

TEST_F(Yard, StationsRefuelAndTeleportersMoveTheCar) {
    Drovik_FuelTank& tank = *Car().OtherAddonsManager()->FuelTank();
    // A small capacity keeps the wait at the station short.
    tank.fuelTankCapacity = 5;
    PutCarAt(-8, 55);
    WaitUntil("a full tank", [&] { return tank.fuelTankFillAmount > 0.95F; });

    // Driven on from z = 90, the car has to turn up at z below 1, and it must arrive there almost
    // without speed along z.
    PutCarAt(0, 90);
    Hold("throttle");
    WaitUntil("the start", [] { return Position().z < 1; });
    EXPECT_LT(Car().Rigid().Velocity().z, 1);
    game->Up();

    GoTo("teleportersButton", "Teleporters");
    game->Step(0.5);
    Hold("throttle");
    WaitUntil("another lap", [] { return Position().z < -50; });
    // Unlike the move in the yard, this one has to keep the car's speed.
    EXPECT_GT(Car().Rigid().Velocity().z, 10);
}

TEST_F(Yard, ALoadoutSurvivesARestartUntilItIsReset) {
    const engine::Color factoryPaint = Paint();
    // The customization buttons are used with the car standing here, which is why the second visit
    // puts it back at the same spot.
    PutCarAt(8, 55);
    // Of the two wheels pressed, only the later may remain, and the second press on ENGINE takes
    // it to level 2.
    PressAll({"Green", "wheelsTab", "wheels_dish", "wheels_mesh", "spoilersTab", "spoiler_gt",
              "decalsTab", "LEFT", "decal_1", "lightsTab", "neon_2", "upgradesTab", "ENGINE",
              "ENGINE", "NITROUS", "setUpTab"});
    Drag(game->PointOf("rearHeight").value(), {200, 0});
    EXPECT_FALSE(Car().canControl);

    // The drive button has not been pressed, so the choices must have been stored as they were
    // made.
    Start();
    EXPECT_EQ(Paint(), Drovik_UI_Color::ColorOf(Drovik_UI_Color::PickedColor::Green));
    EXPECT_THAT(Fittings(),
                UnorderedElementsAre("wheels_mesh", "spoiler_gt", "Drovik_VehicleUpgrade_Decal",
                                     "Drovik_VehicleUpgrade_Neon"));
    EXPECT_FLOAT_EQ(Car().AllWheelColliders().back()->WheelCollider().suspensionDistance, 0.35F);
    Hold("nos");
    WaitUntil("nitrous", [] { return Car().OtherAddonsManager()->Nos()->nosInUse; });
    game->Up();

    PutCarAt(8, 55);
    Press("upgradesTab");
    game->Step(0.1);
    EXPECT_THAT(game->Text("ENGINE/Level/counter"), testing::Optional(std::string("2")));
    // The reset has to show on the car at once, without a restart: paint, fittings and the rear
    // suspension, which goes from 0.35 back to 0.2.
    PressAll({"deleteButton", "driveButton"});
    EXPECT_EQ(Paint(), factoryPaint);
    EXPECT_THAT(Fittings(), ElementsAre("wheels_stock_bandit"));
    EXPECT_FLOAT_EQ(Car().AllWheelColliders().back()->WheelCollider().suspensionDistance, 0.2F);

    Hold("throttle");
    WaitUntil("driving off", [] { return Car().speed > 20; });
    // A second restart shows that the reset itself was stored and the old loadout does not return.
    Start();
    EXPECT_EQ(Paint(), factoryPaint);
}

TEST_F(Yard, AReboundKeySurvivesARestartUntilItIsReset) {
    PressAll({"keysButton", "Keys/Throttle"});
    EXPECT_EQ(game->Text("Throttle/label"), "Waiting for input...");
    game->Key("U", true);
    game->Key("U", false);
    EXPECT_EQ(game->Text("Throttle/label"), "U");

    Start();
    // The new key replaces the old one: W must do nothing at all before U is tried.
    EXPECT_EQ(ThrottleWithKey("W"), 0);
    EXPECT_GT(ThrottleWithKey("U"), 0.9F);

    PressAll({"keysButton", "resetButton"});
    EXPECT_EQ(game->Text("Throttle/label"), "W");
    Start();
    EXPECT_GT(ThrottleWithKey("W"), 0.9F);
}

TEST_F(Yard, DamagedStoredTextsFallBackToTheDefaults) {
    expectsErrors = true;
    auto& store = engine::PerRun<engine::Preferences>();
    // This text parses but holds a word where a number belongs, while the next one does not parse
    // at all. The valid spoiler entry is not kept either, as the fittings below show.
    store.SetString("Yard_bandit", R"({"spoiler":1,"wheel":"three"})");
    store.SetString("rebinds", "{damaged");

    Start();
    EXPECT_THAT(game->Errors(), UnorderedElementsAre(HasSubstr("loadout"), HasSubstr("bindings")));
    EXPECT_THAT(Fittings(), ElementsAre("wheels_stock_bandit"));
    EXPECT_GT(ThrottleWithKey("W"), 0.9F);

    // Asked for again because the restart above began another run. The numbers now have the right
    // type, yet none of them may add a fitting to the car.
    engine::PerRun<engine::Preferences>().SetString(
        "Yard_bandit", R"({"spoiler":9,"wheel":-4,"neonIndex":70,"decalIndexLeft":4})");
    Start();
    EXPECT_THAT(Fittings(), ElementsAre("wheels_stock_bandit"));
    EXPECT_THAT(game->Errors(), testing::Contains(HasSubstr("wheelIndex numbered -4")));
}

} // namespace
} // namespace scenarios
