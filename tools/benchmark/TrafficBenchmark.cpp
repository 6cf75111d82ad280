/*
 * Measures one physics step of a row of boxes on a flat road made of mesh planes. Before each step
 * every box gets its forward speed back, and one that has passed the end returns to the start, so
 * the load lasts for however many iterations the library runs.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "tools/benchmark/Benchmarks.h"

namespace benchmarks {
namespace {

using engine::SceneObject;

constexpr int ROAD_PIECES = 20;
constexpr float PIECE_LENGTH = 100;
constexpr float ROAD_LENGTH = ROAD_PIECES * PIECE_LENGTH;
constexpr int CARS = 12;

} // namespace

void TrafficPhysicsStep(benchmark::State& state) {
    engine::Runtime runtime;
    // The end is included, so 21 pieces are laid, at 0 to 2000.
    for (float z = 0; z <= ROAD_LENGTH; z += PIECE_LENGTH) {
        SceneObject& piece = SceneObject::Create("Road");
        piece.SetPosition({0, 0, z});
        piece.Add<engine::MeshCollider>().mesh = engine::Mesh::Plane({20, PIECE_LENGTH});
    }

    std::vector<engine::Rigidbody*> cars;
    for (int i = 0; i < CARS; ++i) {
        SceneObject& car = SceneObject::Create("Car");
        car.SetPosition({0, 0.6F, 30 * static_cast<float>(i)});
        car.Add<engine::BoxCollider>().size = {1.8F, 1.2F, 4};
        cars.push_back(&car.Add<engine::Rigidbody>());
    }

    for ([[maybe_unused]] auto iteration : state) {
        for (engine::Rigidbody* car : cars) {
            // Only the vertical speed is kept, so that falling and resting on the road still work
            // while the push makes up for friction.
            car->SetVelocity({0, car->Velocity().y, 20});
            if (car->Object().Position().z > ROAD_LENGTH) {
                car->Object().SetPosition({0, 0.6F, 0});
            }
        }
        runtime.RunFrame(engine::Time::PhysicsStep());
    }
}

} // namespace benchmarks
