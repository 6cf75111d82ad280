/*
 * Puts a player's taxi on a long strip, with dials for its speed and stamina, and sends traffic
 * towards it from further along +x. The runner writes to dials that AddRunner places on the tabbed
 * screen, while the spawner holds one recipe for each kind of oncoming car. RunnerInstaller binds
 * the SpeedObservable for the scene.
 */
#include "content/theme/Theme.h"
#include "demos/prototypes/PrototypesDemo.h"
#include "engine/injection/Installer.h"
#include "retired/prototypes/NPCSpawner.h"

namespace demos::prototypes {
namespace {

using namespace content;

/// The runner faces +x, so that its left is +z.
constexpr float FACING_YAW = 90;
constexpr Vec2 ROAD_SIZE{320, 14};
constexpr engine::Vec3 SPAWN_POINT{150, 0.1F, 0};
constexpr Vec2 METER_SIZE{600, BAR_HEIGHT};
constexpr float TOP_SPEED = 115;

class RunnerInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override {
        container.Bind<retired::SpeedObservable>();
    }
};

void AddRunner(SceneObject& screen) {
    SceneObject& car = SceneObject::Create("Runner");
    car.SetRotation(engine::Euler(0, FACING_YAW, 0));
    car.Add<retired::PlayerTag>();

    auto& runner = car.Add<retired::CarController>();
    // The target is the model below the car, so animating it leaves the transform of the car's
    // root alone.
    runner.animTarget = AddVehicleModel(car, "taxi");

    // Moved 260 down from the top edge, where the tabs and the hint stand.
    SceneObject& dials =
        AddColumn(screen, "dials", At(anchor::TOP, {0, -260}, {METER_SIZE.x, 300})).Object();
    runner.speedText = AddInlineLabel(dials, "speedText", "", HERO);
    runner.speedSlider = AddMeter(dials, "speedSlider", Tone::Blue, Sized(METER_SIZE));
    runner.staminaSlider = AddMeter(dials, "staminaSlider", Tone::Red, Sized(METER_SIZE));
}

void AddOncomingCars() {
    SceneObject& source = SceneObject::Create("NPCSpawner");
    source.SetPosition(SPAWN_POINT);
    source.Add<retired::NPCSpeedChanger>();

    auto& spawner = source.Add<retired::NPCSpawner>();
    spawner.spawnRate = 1.5F;
    spawner.spawnRandomizer = 0.25F;
    spawner.positionRandomizer = engine::RIGHT * 4.0F;
    // A yaw of -90 mirrors the runner's 90, so the cars face along -x, the way they move.
    spawner.rotation = engine::UP * -FACING_YAW;
    spawner.moveDirection = -engine::RIGHT;

    for (const std::string id : {"sedan", "suv", "van"}) {
        // The id is copied into the recipe, because the loop's string is gone when a car is
        // spawned.
        spawner.cars.push_back({id, [id](SceneObject& car) {
                                    AddVehicleModel(car, id);
                                    AddCarBody(car);
                                    car.Add<retired::NPCCar>();
                                }});
    }
}

} // namespace

void BuildRunnerScene() {
    SceneObject& screen = AddTabs("Space speeds up, A and D change lanes");
    screen.Add<RunnerInstaller>();

    auto& test = screen.Add<retired::SpeedTest>();
    test.newSpeed = TOP_SPEED;
    AddAction(screen, "TopSpeed", [&test] { test.Change(); });

    AddCamera({-19, 8, 0}, {6, 0, 0});
    AddFloor(ROAD_SIZE);
    AddRunner(screen);
    AddOncomingCars();
}

} // namespace demos::prototypes
