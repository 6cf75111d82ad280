/*
 * Gives a chance of a new car each time the timer runs out, and moves the cars that come of it. A
 * spawned car keeps a handle to its spawner and reads the speed there at each physics step, so a
 * change from the speed observable also reaches cars already on the road.
 */
#include "retired/prototypes/NPCSpawner.h"

#include "engine/scene/Random.h"

namespace retired {
namespace {

constexpr float LANE_Z = 4;
constexpr float FALLEN_HEIGHT = -300;
constexpr float RUNNER_SPEED_PER_UNIT = 10;

} // namespace

void NPCSpawner::OnFrame() {
    _deltaTime += engine::Time::Delta();
    if (_deltaTime <= spawnRate) {
        return;
    }

    _deltaTime = 0;
    // With a `spawnRandomizer` of 0.25, about one chance in four passes without a car.
    if (engine::Random().Value() > spawnRandomizer) {
        Spawn();
    }
}

void NPCSpawner::Spawn() {
    engine::Chance& random = engine::Random();
    // at() throws if `cars` is empty.
    const engine::Template& model = cars.at(random.Range(0, static_cast<int>(cars.size())));

    engine::Vec3 position = Object().Position() + random.InsideUnitSphere() * positionRandomizer;
    position.z = random.Range(0, 2) == 0 ? LANE_Z : -LANE_Z;

    auto& car = engine::Instantiate(model, position, engine::Euler(rotation)).Require<NPCCar>();
    car.spawner = this;
    car.moveDirection = moveDirection;
    car.movingSpeed = movingSpeed;
}

void NPCCar::OnPhysicsStep() {
    if (IsRun) {
        // A car spawned at speed 2 whose spawner is now at 3 covers 6 units a second along a
        // `moveDirection` of length 1.
        const float distance = spawner->movingSpeed * engine::Time::Delta() * movingSpeed;
        Object().SetPosition(Object().Position() + moveDirection * distance);
    }

    if (Object().Position().y < FALLEN_HEIGHT) {
        Object().Destroy();
    }
}

void NPCSpeedChanger::Construct(SpeedObservable& speed) {
    speed.OnChanged.Subscribe(this, [this](float value) {
        Object().Require<NPCSpawner>().movingSpeed = value / RUNNER_SPEED_PER_UNIT;
    });
}

} // namespace retired
