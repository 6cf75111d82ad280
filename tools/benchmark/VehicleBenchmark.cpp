/*
 * Measures a frame of one physics step for a single car that drives along straight ground. The
 * inputs are overridden with a constant light throttle, and the car is set back each time it gets
 * too far, so the drive never runs out.
 */
#include "content/vehicle/ProvingGround.h"
#include "content/vehicle/VehicleSetup.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"
#include "tools/benchmark/Benchmarks.h"
#include "vehicle/Drovik_CarController.h"
#include "vehicle/input/Drovik_InputManager.h"
#include "vehicle/services/Drovik.h"

namespace benchmarks {
namespace {

constexpr float ROAD_LENGTH = 2000;

} // namespace

void CarPhysicsStep(benchmark::State& state) {
    engine::Runtime runtime;
    content::AddGround("Asphalt", {0, 0, 0}, {100, 2 * ROAD_LENGTH})
        .Add<content::StraightRoadHeading>();

    const auto& car = vehicle::Drovik::SpawnJastel(
        content::BareCar(content::VehicleSetup::Standard()), {0, 0, 0}, {}, true, true, true);
    vehicle::Drovik_InputManager::Instance().OverrideInputs(
        std::make_shared<vehicle::Drovik_Inputs>(vehicle::Drovik_Inputs{.throttleInput = 0.3F}));

    for ([[maybe_unused]] auto iteration : state) {
        runtime.RunFrame(engine::Time::PhysicsStep());

        // Past 1000 only z changes, so the car keeps its height and its place across the road.
        if (const engine::Vec3 position = car.Object().Position(); position.z > ROAD_LENGTH / 2) {
            car.Object().SetPosition({position.x, position.y, 0});
        }
    }
    // The speed after the last step shows whether the car was really moving.
    state.counters["kmh"] = car.speed;
}

} // namespace benchmarks
