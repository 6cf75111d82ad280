#pragma once

#include "highway/road/Vexar_CurvedRoad.h"

namespace demos {

/// Lays grit over a piece's asphalt, which turns into streaks as the player speeds up.
engine::SceneObject& AddRoadGrain(highway::Vexar_CurvedRoad& road);

/// Lines a piece with lamps, each with its beam and its flare.
void AddStreetLamps(highway::Vexar_CurvedRoad& road);

} // namespace demos
