#pragma once

#include "engine/scene/SceneObject.h"

namespace demos {

/// The pedals, the high beams and the steering that the options ask for, along the foot of `hud`.
/// The arrow keys work beside them, since a mouse is only one thumb.
void AddDrivingControls(engine::SceneObject& hud);

} // namespace demos
