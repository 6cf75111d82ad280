#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "retired/prototypes/CarController.h"

namespace retired {

/// Sends cars at the lane runner, in one of its two lanes.
class NPCSpawner final : public engine::Component {
public:
    /// Each builds an NPCCar.
    std::vector<engine::Template> cars;

    /// Seconds between chances of a car, and the share of those that pass without one.
    float spawnRate = 0;
    float spawnRandomizer = 0;

    /// How far from the spawner a car may start, along x and y.
    engine::Vec3 positionRandomizer;
    engine::Vec3 rotation;
    engine::Vec3 moveDirection;
    float movingSpeed = 0;

private:
    void OnFrame() override;
    void Spawn();

    float _deltaTime = 0;
};

/// An oncoming car. It is gone once it has fallen off the end of the road.
class NPCCar final : public engine::Component {
public:
    engine::Vec3 moveDirection = engine::RIGHT;

    /// Multiplies the spawner's present speed.
    float movingSpeed = 1;
    engine::Handle<NPCSpawner> spawner;
    bool IsRun = true;

private:
    void OnPhysicsStep() override;
};

/// Makes the spawner on its object follow the runner's speed.
class NPCSpeedChanger final : public engine::Component {
public:
    void Construct(SpeedObservable& speed);
};

/// Sets the shared speed by hand.
class SpeedTest final : public engine::Component {
public:
    void Construct(SpeedObservable& speed) { _speed = &speed; }
    void Change() { _speed->SetValue(newSpeed); }

    float newSpeed = 0;

private:
    SpeedObservable* _speed = nullptr;
};

} // namespace retired
