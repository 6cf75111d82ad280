#pragma once

#include "core/ads/HouseSpot.h"

namespace content {

/// The game's own advert, which shows off the cars still to be won.
core::HouseSpot& BuildHouseSpot(engine::SceneObject& root);

} // namespace content
