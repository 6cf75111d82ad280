#pragma once

#include "engine/scene/SceneObject.h"

namespace demos {

/// Dresses the highway that `eye`, the main camera's object, is about to see: smoke for a damaged
/// car, and street lamps at night. While the camera's post-processing is on there is also the blur
/// of speed, and light rays by day. Call it before the road is laid and the player is spawned.
void AddHighwayEffects(engine::SceneObject& eye, bool isNight);

} // namespace demos
