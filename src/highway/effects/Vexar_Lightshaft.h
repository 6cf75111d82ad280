#pragma once

#include "engine/async/Task.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace highway {

/// Makes the mesh on its object, the visible beam of a lamp, glow like the light above it.
class Vexar_Lightshaft final : public engine::Component {
public:
    /// Follows the light in every frame, at a fifth of the glow that it is otherwise given once.
    bool updateAtRuntime = false;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    engine::Task<> GlowAfterPhysicsStep();
    void Glow(float share);

    engine::Handle<engine::Light> _lightSource;
    engine::Handle<engine::MeshRenderer> _renderer;
};

} // namespace highway
