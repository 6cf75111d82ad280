/*
 * Tints the shaft's emission with the colour of the light found through its parents: once at full
 * strength after a physics step, and every frame at a fifth if updateAtRuntime is set.
 */
#include "highway/effects/Vexar_Lightshaft.h"

#include "engine/async/Wait.h"
#include "engine/scene/SceneObject.h"

namespace highway {
namespace {

constexpr float RUNTIME_SHARE = 0.2F;

} // namespace

void Vexar_Lightshaft::OnCreate() {
    _lightSource = Object().GetInParent<engine::Light>();
    _renderer = Object().Require<engine::MeshRenderer>();
    // Glow writes only the colour, so emission is switched on here, once.
    _renderer->OwnMaterial().EnableKeyword(engine::Material::EMISSION_KEYWORD);
}

void Vexar_Lightshaft::OnFirstFrame() {
    GlowAfterPhysicsStep();
}

void Vexar_Lightshaft::OnFrame() {
    if (updateAtRuntime) {
        // For a light of 2 this writes 0.4, replacing the 2 that the single full glow set.
        Glow(RUNTIME_SHARE);
    }
}

engine::Task<> Vexar_Lightshaft::GlowAfterPhysicsStep() {
    co_await engine::NextPhysicsStep();
    Glow(1);
}

void Vexar_Lightshaft::Glow(float share) {
    if (_lightSource && _renderer) {
        _renderer->OwnMaterial().emissionColor =
            _lightSource->color * (_lightSource->intensity * share);
    }
}

} // namespace highway
