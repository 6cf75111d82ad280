/*
 * Checks what a driver or onlooker sees of the car: lamps, skid marks, body lean, exhaust, police
 * lights and the parts that rest at a distance. DressedCar adds a model and its visual parts to
 * the vehicle kit, and the fixture is itself a TestDrive with such a car. A test sets inputs or
 * switches, runs frames so that the parts can react, and then reads materials, meshes, particles
 * or light intensities.
 */
#include <gmock/gmock.h>

#include "content/cars/CarModels.h"
#include "content/vehicle/VehicleKit.h"
#include "content/vehicle/VehicleLooks.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "tests/vehicle/TestDrive.h"
#include "vehicle/aids/Drovik_Nos.h"
#include "vehicle/aids/Drovik_OtherAddons.h"
#include "vehicle/audio/Drovik_Audio.h"
#include "vehicle/services/Drovik_Settings.h"
#include "vehicle/visuals/Drovik_Exhaust.h"
#include "vehicle/visuals/Drovik_Lights.h"
#include "vehicle/visuals/Drovik_Lod.h"
#include "vehicle/visuals/Drovik_PoliceLights.h"

namespace vehicle {
namespace {

using engine::SceneObject;

// Has the signature that TestDrive takes for its build step. The builder holds its own copy of the
// setup, so the template stays usable after the caller's setup is gone.
engine::Template DressedCar(const content::VehicleSetup& setup) {
    const auto build = [setup](SceneObject& root) {
        // The body and its model come first, because the looks and exhausts below are attached to
        // it.
        SceneObject& body = root.AddChild("body");
        content::AddStockModel(body, "dart");

        Drovik_CarController& car = content::AddVehicleKit(root, setup);
        content::AddVehicleLooks(car, body);
        content::AddKitExhausts(car, body);
        content::AddPart<Drovik_Nos>(car.OtherAddonsManager()->Object());
    };
    return {"DressedCar", build};
}

// Inheriting from TestDrive gives each test a fresh car and direct use of its inputs. As
// testing::Test has a Run of its own, the using declaration is needed to make the name mean the
// drive's.
class Looks : public testing::Test, protected TestDrive {
protected:
    using TestDrive::Run;

    Looks() : TestDrive(nullptr, "Asphalt", DressedCar) {}

    SceneObject& Node(std::string_view name) { return car.Object().Descendant(name); }
    // Dereferences the result at once, so the named lens must have a light on it or below it.
    Drovik_Light& Lamp(std::string_view lens) { return *Node(lens).GetInChildren<Drovik_Light>(); }

    /// The share of its full glow that a lens shows.
    float Glow(std::string_view lens) {
        // Compares the red channels only, so it suits lamps whose colour contains red. A lens at
        // 0.3 of its lamp's red gives 0.3.
        const auto& material = *Node(lens).Require<engine::MeshRenderer>().materials.at(0);
        return material.emissionColor.r / Lamp(lens).emissiveColor.r;
    }

    static std::size_t MarkedQuads() {
        // The marks are looked up in the scene and not under the car. Until the object exists, the
        // count is zero.
        const SceneObject* marks = SceneObject::FindInScene("Skidmarks_Asphalt");
        // A quad is two triangles, so six indices make one.
        return marks != nullptr
                   ? marks->Require<engine::MeshRenderer>().mesh->Data().indices.size() / 6
                   : 0;
    }

    // Initialized after the TestDrive base, when the car already exists.
    Drovik_Lights& lights = *car.Lights();
};

TEST(Lamps, LightTheWorldByTheVertexUnlessTheSettingsSayOtherwise) {
    using enum engine::Light::RenderMode;
    const struct {
        bool kitDefaults;
        std::string_view lens;
        engine::Light::RenderMode mode;
    } cases[] = {{true, "LampHead", Vertex},
                 {true, "LampBrake", Vertex},
                 {false, "LampHead", PerPixel},
                 {false, "LampBrake", Vertex}};

    for (const auto& [kitDefaults, lens, mode] : cases) {
        const bool resets = kitDefaults;
        TestDrive drive(
            [resets](content::VehicleSetup&) {
                if (resets) {
                    // Restores the default settings before the car is built, so that its lamps are
                    // set up from them.
                    Drovik_Settings::Instance() = {};
                }
            },
            "Asphalt", DressedCar);
        const auto& lamp = *drive.car.Object().Descendant(lens).GetInChildren<Drovik_Light>();
        EXPECT_EQ(lamp.LightSource().renderMode, mode) << lens << kitDefaults;
    }
}

// The steps build on each other, because the lamp keeps its damage. It survives an impulse of 3
// but goes dark after another 0.3, so damage adds up. Low beam alone gives the dim 0.3 of a tail
// lamp, and braking overrides it with full glow.
TEST_F(Looks, TheBrakeLampStandsInForATailLampAndStaysDarkOnceBroken) {
    const struct {
        float brake;
        bool lowBeam;
        float impulse, glow;
    } steps[] = {{0, false, 0, 0},
                 {1, false, 0, 1},
                 {0, true, 0, 0.3F},
                 {1, true, 3, 1},
                 {1, true, 0.3F, 0}};

    for (const auto& [brake, lowBeam, impulse, glow] : steps) {
        inputs.brakeInput = brake;
        lights.lowBeamHeadlights = lowBeam;
        Lamp("LampBrake").OnCollision(impulse);
        Run(0.3);
        EXPECT_NEAR(Glow("LampBrake"), glow, 0.01F) << brake << lowBeam << impulse;
    }

    // Brake and low beam are still on from the last step, so a repaired lamp must return to full
    // glow without new input.
    Lamp("LampBrake").OnRepair();
    Run(0.3);
    EXPECT_NEAR(Glow("LampBrake"), 1, 0.01F);
    // The lamp has to light a material of its own car and leave the loaded model's black.
    EXPECT_EQ(engine::Model::Load("cars/dart").FindMaterial("lamp_brake")->emissionColor,
              engine::BLACK)
        << "other cars share this one";
}

TEST_F(Looks, IndicatorsBlinkInStepForHalfOfEachSecond) {
    lights.indicatorsLeft = true;
    Run(0.25);
    EXPECT_GT(Glow("LampIndicatorLeft"), 0.99F);
    EXPECT_EQ(Glow("LampIndicatorRight"), 0);

    lights.indicatorsAll = true;
    // The checks fall 0.75, 1.25 and 1.75 seconds after the first indicator came on, hence dark,
    // lit, dark. The right lamp joins halfway through and must still keep time with the left.
    for (const float glow : {0.0F, 1.0F, 0.0F}) {
        Run(0.5);
        EXPECT_NEAR(Glow("LampIndicatorLeft"), glow, 0.01F);
        EXPECT_NEAR(Glow("LampIndicatorRight"), glow, 0.01F);
    }
}

TEST_F(Looks, OnlyASlideLeavesMarks) {
    AccelerateTo(80, 0.3F);
    EXPECT_EQ(MarkedQuads(), 0);

    // Replaces the throttle as well, so the marks come from the locked wheels alone.
    inputs = {.handbrakeInput = 1};
    Run(1);
    EXPECT_GT(MarkedQuads(), 20);
}

TEST_F(Looks, InATurnTheBodyLeansOutAndTheCalipersSteerWithoutSpinning) {
    AccelerateTo(80);
    inputs.steerInput = 1;
    Run(0.5);

    // The sideways part of the body's up direction, seen from the car. Steering right must tip it
    // to the left, so it is negative, and the bounds allow about 0.6 to 2.9 degrees.
    const float lean = car.Object().InverseTransformDirection(Node("Body").Up()).x;
    EXPECT_THAT(lean, testing::AllOf(testing::Lt(-0.01F), testing::Gt(-0.05F)));

    // The caliper shares the wheel's place and axle direction, which differs from the car's
    // because the wheel is steered. Its up direction stays with the car's, which shows that it
    // does not roll along.
    const SceneObject& caliper = Node("CaliperFL");
    EXPECT_LT(glm::distance(caliper.Position(), Node("WheelFL").Position()), 0.001F);
    EXPECT_LT(engine::Angle(caliper.Right(), Node("WheelFL").Right()), 0.1F);
    EXPECT_GT(engine::Angle(caliper.Right(), car.Object().Right()), 0.4F);
    EXPECT_LT(engine::Angle(caliper.Up(), car.Object().Up()), 0.1F);
}

TEST_F(Looks, TheExhaustSmokesAtRestAndBurnsUnderNitrous) {
    const Drovik_Exhaust& exhaust = *car.Object().GetInChildren<Drovik_Exhaust>();
    const auto& smoke = exhaust.Object().Require<engine::ParticleSystem>();
    // The second that the constructor ran is enough for the idling engine to have made smoke.
    EXPECT_FALSE(smoke.Particles().empty());
    EXPECT_TRUE(exhaust.flame->Particles().empty());

    AccelerateTo(60, 1);
    inputs.nosInput = 1;
    Run(1.2);
    EXPECT_TRUE(smoke.Particles().empty());
    EXPECT_FALSE(exhaust.flame->Particles().empty());
    EXPECT_NE(car.Object().FindDescendant("Exhaust Flame"), nullptr);

    car.KillEngine();
    Run(0.1);
    // Stopping the engine must put out the flame's light within 0.1 seconds, although the nitrous
    // input is still pressed.
    EXPECT_EQ(exhaust.flameLight->intensity, 0);
}

TEST_F(Looks, PoliceLightsFlashOneColourAtATime) {
    auto& bar = content::AddPart<Drovik_PoliceLights>(car.Object());
    auto& red = bar.Object().Add<engine::Light>();
    auto& blue = bar.Object().Add<engine::Light>();
    bar.redLights = {red};
    bar.blueLights = {blue};
    // The siren has not been switched on yet, so both lights must stay dark.
    Run(0.3);
    EXPECT_LT(red.intensity + blue.intensity, 0.01F);

    int redFrames = 0;
    int blueFrames = 0;
    bar.SetSiren(Drovik_PoliceLights::SirenMode::On);
    // Six seconds are 360 frames. Each colour should be bright in about 60 of them, a sixth of the
    // time, and no frame may show both above half.
    Run(6, [&] {
        redFrames += red.intensity > 0.5F ? 1 : 0;
        blueFrames += blue.intensity > 0.5F ? 1 : 0;
        EXPECT_LT(std::min(red.intensity, blue.intensity), 0.5F);
    });
    EXPECT_NEAR(redFrames, 60, 10);
    EXPECT_NEAR(blueFrames, 60, 10);
}

TEST_F(Looks, AFarCarRestsItsPartsUntilTheCameraComesBack) {
    car.Object().GetInChildren<Drovik_Lod>()->lodFactor = 0.1F;
    SceneObject& eye = SceneObject::Create("eye");
    eye.Add<engine::Camera>();

    const struct {
        float metres;
        bool hasAids, hasSound;
    } cases[] = {{24, true, true}, {26, false, true}, {31, false, false}, {10, true, true}};

    for (const auto& [metres, hasAids, hasSound] : cases) {
        // The car stands still, so the distance holds for the three frames that follow.
        eye.SetPosition(Position() + engine::RIGHT * metres);
        Run(0.05);
        EXPECT_EQ(car.Stability()->IsEnabled(), hasAids) << metres;
        EXPECT_EQ(car.Audio()->IsEnabled(), hasSound) << metres;
    }
}

} // namespace
} // namespace vehicle
