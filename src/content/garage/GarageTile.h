#pragma once

#include "content/theme/Spot.h"

namespace content {

inline constexpr Vec2 GARAGE_TILE_SIZE{324, 250};

/// The template of one variant's tile, in the colour of its rarity.
void BuildGarageTile(SceneObject& root);

} // namespace content
