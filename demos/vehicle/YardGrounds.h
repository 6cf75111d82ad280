#pragma once

#include "engine/scene/SceneObject.h"

namespace vehicle {
class Drovik_CarController;
}

// What stands in the vehicle kit's scenes. Places are on the ground.
namespace demos {

/// A square of asphalt in a field of dirt, under the forest's sky.
void AddGrounds();

/// At the origin. Its loadout is the same in every scene.
vehicle::Drovik_CarController& AddPlayerCar();

/// Parked, with its light bar on.
engine::SceneObject& AddPatrolCar(engine::Vec3 place);

/// Follows the player. It also carries a disabled showroom camera, for the workshop.
engine::SceneObject& AddPlayerCamera();
void AddShowroomCamera(engine::SceneObject& target);

void AddWorkshop(engine::Vec3 place);
void AddGasStation(engine::Vec3 place);

/// The first stops the car; through the second it keeps its speed.
void AddTeleporter(engine::Vec3 place, engine::Vec3 exit);
void AddFlyingTeleporter(engine::Vec3 place, engine::Vec3 exit);

} // namespace demos
