#pragma once

#include "engine/scene/SceneObject.h"

namespace content {

/// Gives the player's car what it needs in a race: driving, lane input, health, the rescue of a
/// stranded car and nitro. The car must have its body's box collider already.
void AddRaceParts(engine::SceneObject& car);

} // namespace content
