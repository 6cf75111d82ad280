#pragma once

#include "content/theme/Spot.h"
#include "engine/ui/Sprite.h"
#include "game/idle/UpgradeType.h"

namespace content {

inline constexpr float UPGRADE_CARD_HEIGHT = 310.0F;

/// The stamina, power and income cards side by side.
void AddUpgradeCards(SceneObject& parent, const Spot& spot);

/// The picture of an upgrade, wherever it is shown.
[[nodiscard]] engine::Sprite UpgradeIcon(game::UpgradeType type);

} // namespace content
