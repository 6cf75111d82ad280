#pragma once

#include "engine/scene/SceneObject.h"

namespace content {

/// The two pooled effects: sparks where the car is hit, and the blast that destroys it.
void BuildHitEffect(engine::SceneObject& root);
void BuildExplosionEffect(engine::SceneObject& root);

/// A pair of roaring jets that leave `tail` backwards. Returned switched off.
engine::SceneObject& AddNitroFlame(engine::SceneObject& car, engine::Vec3 tail);

} // namespace content
