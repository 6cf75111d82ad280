#pragma once

#include "engine/scene/SceneObject.h"

namespace content {

/// Gives a car that has its tuning slots a close-up camera for each, and their switcher.
void AddCloseUpCameras(engine::SceneObject& car);

} // namespace content
