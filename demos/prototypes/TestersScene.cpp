/*
 * Sets several movement testers along one desert road, each with a traffic model and a component
 * that moves it in its own way. AddTester gives a car just its model, while AddHoveringTester adds
 * a weightless body for those driven by forces or velocity. The tray's buttons keep references to
 * the components and call their methods or flip their flags.
 */
#include "content/road/Roads.h"
#include "demos/prototypes/PrototypesDemo.h"
#include "engine/physics/Collider.h"
#include "retired/prototypes/EnvironmentDecorHelper.h"
#include "retired/prototypes/MovementTesters.h"
#include "retired/prototypes/SplineFollowers.h"

namespace demos::prototypes {
namespace {

using engine::SceneObject;
using engine::Vec3;

/// The testers hover, so that only their own forces move them.
constexpr float HOVER = 0.3F;
constexpr float CART_SPEED = 4;

/// Bends go mostly sideways, and never fold the road back on itself.
constexpr Vec3 BEND_REACH{2.5F, 0.3F, 0};

SceneObject& AddTester(std::string name, const std::string& model, Vec3 position) {
    SceneObject& car = SceneObject::Create(std::move(name));
    car.SetPosition(position + engine::UP * HOVER);
    AddVehicleModel(car, model);
    return car;
}

SceneObject& AddHoveringTester(std::string name, const std::string& model, Vec3 position) {
    SceneObject& car = AddTester(std::move(name), model, position);
    AddCarBody(car);
    // With gravity off nothing pulls the car down, and as a trigger its box passes through the
    // road and the other testers without a collision.
    car.Require<engine::Rigidbody>().SetUseGravity(false);
    car.Require<engine::BoxCollider>().isTrigger = true;
    return car;
}

engine::SplineContainer& AddWavyLine(float x) {
    auto& line = SceneObject::Create("Line").Add<engine::SplineContainer>();
    // The line runs from z = 30 to z = 75 and shifts sideways by 2 at each point: for x = -4 the
    // points lie at -4, -2, -4 and -2.
    line.spline =
        engine::Spline({{x, HOVER, 30}, {x + 2, HOVER, 45}, {x, HOVER, 60}, {x + 2, HOVER, 75}});
    return line;
}

void AddBendableRoad(SceneObject& screen) {
    SceneObject& piece = AddRoad();
    // Only the first piece of the road is made bendable; the decor helper is added to that same
    // piece.
    content::MakeBendable(piece);
    piece.Require<highway::Vexar_CurvedRoad>().curveVector = BEND_REACH;

    auto& decor = piece.Add<retired::EnvironmentDecorHelper>();
    AddAction(screen, "RandomizeRoad", [&decor] { decor.RandomizeRoad(); });
    AddAction(screen, "ResetRoad", [&decor] { decor.ResetRoad(); });
}

void AddFollowers(SceneObject& screen) {
    AddTester("SplineFollower", "taxi", {}).Add<retired::SplineFollower>().splineContainer =
        AddWavyLine(-4);
    AddTester("Car", "compact", {-2, 0, 12}).Add<retired::Car>();

    SceneObject& cart = AddHoveringTester("RailCart", "van", {0, 0, 31});
    cart.Add<retired::RailCart>().rail = AddWavyLine(-1);
    // The cart starts at z = 31, just past the first point of its line, and gets this push along
    // +z once, when the scene is built.
    cart.Require<engine::Rigidbody>().SetVelocity(engine::FORWARD * CART_SPEED);

    auto& pulled = AddHoveringTester("SplinePathFollowerForCar", "suv", {2, 0, 30})
                       .Add<retired::SplinePathFollowerForCar>();
    pulled.splineContainer = AddWavyLine(2);
    pulled.speed = 0.2F;
    AddAction(screen, "StartMoving", [&pulled] { pulled.StartMoving(); });
    AddAction(screen, "StopMoving", [&pulled] { pulled.StopMoving(); });
}

void AddCarPhysicsTester(SceneObject& screen) {
    using retired::CarPhysicsTester;
    auto& tester =
        AddHoveringTester("CarPhysicsTester", "sedan", {2, 0, 8}).Add<CarPhysicsTester>();
    tester.rotationSpeed = 0.5F;
    tester.currentPointIndex = 3;

    const std::pair<const char*, void (CarPhysicsTester::*)()> buttons[] = {
        {"Fwd", &CarPhysicsTester::Fwd},         {"Bck", &CarPhysicsTester::Bck},
        {"Stp", &CarPhysicsTester::Stp},         {"L_SHIFT", &CarPhysicsTester::L_SHIFT},
        {"R_SHIFT", &CarPhysicsTester::R_SHIFT}, {"RotL", &CarPhysicsTester::RotL}};
    for (const auto& [name, press] : buttons) {
        // The method pointer is copied into the lambda, since the table of buttons ends with this
        // function; the tester is a component of the scene and is held by reference.
        AddAction(screen, name, [&tester, press = press] { (tester.*press)(); });
    }

    AddAction(screen, "FollowPath",
              [&tester] { tester.isRotating2 = tester.isMoving = !tester.isMoving; });
    AddAction(screen, "Straighten", [&tester] { tester.isRotating1 = !tester.isRotating1; });
}

} // namespace

void BuildTestersScene() {
    SceneObject& screen = AddTabs("W and S push the truck, Space hurries the taxi");
    AddCamera({0, 12, -14}, {0, 0, 14});
    AddBendableRoad(screen);
    AddFollowers(screen);
    AddCarPhysicsTester(screen);

    SceneObject& truck = AddHoveringTester("Engine", "truck", {-2, 0, 20});
    truck.Add<retired::Engine>().power = 3;
    AddAction(screen, "ApplyTorque",
              [&tester = truck.Add<retired::PhysicsTester>()] { tester.ApplyTorque(); });
}

} // namespace demos::prototypes
