#pragma once

#include <string_view>

#include "engine/render/ParticleSystem.h"

namespace content {

/// Gives `object` a particle system that draws one of the pictures in images/particles.
engine::ParticleSystem& AddParticles(engine::SceneObject& object, std::string_view picture);

} // namespace content
