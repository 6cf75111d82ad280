#pragma once

#include "engine/render/ParticleSystem.h"

namespace game {
class ExhaustAccelerationEffects;
}

namespace content {

/// Gives every exhaust in the models below `car` a puff of smoke and a flame at each of its pipes.
game::ExhaustAccelerationEffects& AddExhaustEffects(engine::SceneObject& car);

/// A burst of stars all round a car, to be played when something about it changes.
engine::ParticleSystem& AddSparkle(engine::SceneObject& car, std::string name, engine::Color color);

/// The sums that float up beside the car as it earns.
void AddIncomeTexts(engine::SceneObject& car);

} // namespace content
