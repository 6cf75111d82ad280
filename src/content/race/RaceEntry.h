#pragma once

#include "engine/scene/SceneObject.h"

namespace content {

struct IdleHud;

/// Gives the idle screen its race button, with the lock and the tutorial, and the rating counter.
void AddRaceEntry(const IdleHud& hud);

void BuildLowRatingPopup(engine::SceneObject& root);

} // namespace content
