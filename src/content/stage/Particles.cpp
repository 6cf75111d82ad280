/*
 * Adds a particle system to an object and loads its picture.
 */
#include "content/stage/Particles.h"

#include <fmt/format.h>

#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

namespace content {

engine::ParticleSystem& AddParticles(engine::SceneObject& object, std::string_view picture) {
    auto& system = object.Add<engine::ParticleSystem>();
    // The name comes without folder or extension: "smoke" gives images/particles/smoke.png.
    system.texture = engine::Texture::Load(fmt::format("images/particles/{}.png", picture));
    return system;
}

} // namespace content
