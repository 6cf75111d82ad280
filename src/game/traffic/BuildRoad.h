#pragma once

#include <string>
#include <vector>

#include "highway/road/Vexar_CurvedRoadManager.h"

namespace game {

/// Makes a piece of road from each template and hands them to the scene's road manager. Returns the
/// pieces as it has laid them.
const highway::RoadList& BuildRoad(const std::vector<std::string>& templates);

} // namespace game
