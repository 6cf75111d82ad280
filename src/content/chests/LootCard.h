#pragma once

#include "content/theme/Spot.h"

namespace content {

inline constexpr Vec2 LOOT_CARD_SIZE{430, 574};

/// The template of one reward's card.
void BuildLootCard(SceneObject& root);

} // namespace content
