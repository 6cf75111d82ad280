#pragma once

#include <functional>
#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace demos {

/// The movement, ragdoll and camera prototypes, in four small scenes.
void SetUpPrototypesDemo();

/// What those scenes share.
namespace prototypes {

void BuildRunnerScene();
void BuildTestersScene();
void BuildRagdollScene();
void BuildCameraScene();

/// The screen with the tabs of the four scenes and a line on the keys.
engine::SceneObject& AddTabs(std::string hint);

/// Adds a button to the tray at the foot of `screen`.
void AddAction(engine::SceneObject& screen, const std::string& name, std::function<void()> action);

engine::Camera& AddCamera(engine::Vec3 position, engine::Vec3 aim);

/// The highway through the desert, built on the first frame. Returns its first piece.
engine::SceneObject& AddRoad();

/// A level slab that is seen and carries bodies.
void AddFloor(engine::Vec2 size);

/// A box of the size of a car on `object`, and the body that it belongs to.
void AddCarBody(engine::SceneObject& object);

/// One of the traffic's vehicles, below `object`.
engine::SceneObject& AddVehicleModel(engine::SceneObject& object, const std::string& id);

} // namespace prototypes
} // namespace demos
