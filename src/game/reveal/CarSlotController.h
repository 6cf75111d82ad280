#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "vehicle/input/Drovik_Input.h"

namespace game {

/// Drives the revealed car onto the stage, at full throttle and full lock, and brakes it there.
class CarSlotController final : public engine::Component {
public:
    void ShowCar(int index);

    /// `timeToStop` after the car has reached the stop point.
    engine::Event<> Completed;

    /// One for each project. Each car stands, switched off, under a holder of its own.
    std::vector<engine::Handle<vehicle::Drovik_Input>> carsInputs;

    /// The stop point, which must lie on the arc that the cars drive.
    engine::Handle<engine::SceneObject> moveTo;
    float timeToStop = 2;

private:
    // In the physics step, so that the car stops in the same place at every frame rate.
    void OnPhysicsStep() override;

    /// Set while the car drives in.
    engine::Handle<vehicle::Drovik_Input> _drivingCar;
};

} // namespace game
