#pragma once

#include "engine/scene/SceneObject.h"

namespace content {

struct IdleHud;

/// Adds the garage and tuning buttons to the idle screen, with the shop and its tutorial.
void AddTuningEntry(const IdleHud& hud);

/// The tutorial's gift.
void BuildCardCashPopup(engine::SceneObject& root);

} // namespace content
