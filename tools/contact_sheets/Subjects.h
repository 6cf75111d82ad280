#pragma once

#include <string>

#include "engine/render/Camera.h"

/// Each of these sets a subject up under `stage`, lights it and points the camera at it.
namespace contact_sheets {

/// Degrees around and above a subject. At yaw 0 it is seen from behind.
struct Viewpoint {
    float yaw = 215;
    float pitch = 14;
};

/// A model file ("stages/chests"), or one node of it.
void ShowModel(engine::SceneObject& stage, engine::Camera& camera, const std::string& model,
               const std::string& node, Viewpoint viewpoint);

/// A player's car on the garage's turntable, stock or with a part in every slot.
void ShowCar(engine::SceneObject& stage, engine::Camera& camera, const std::string& car, bool tuned,
             Viewpoint viewpoint);

/// A location from the chase camera, with a car and traffic, `metres` along its road.
void ShowLocation(engine::SceneObject& stage, engine::Camera& camera, const std::string& location,
                  const std::string& car, float metres);

} // namespace contact_sheets
