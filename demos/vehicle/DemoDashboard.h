#pragma once

#include "engine/scene/SceneObject.h"

namespace demos {

/// The kit's canvas: gauges, pedals and switches, and the panels behind them. `camera` is that of
/// AddPlayerCamera.
void AddDemoDashboard(engine::SceneObject& camera);

} // namespace demos
