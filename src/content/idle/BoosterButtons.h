#pragma once

#include "content/theme/Spot.h"

namespace content {

/// Down the right edge of `hud`: the three main boosters and the super car. `top` is the distance
/// from the top of the screen to the first one.
void AddBoosterButtons(SceneObject& hud, float top, float pitch);

} // namespace content
