/*
 * Copies the light's colour, scaled by its intensity, to the mesh's material each frame, so
 * flicker or dimming carries over.
 */
#include "highway/effects/Vexar_LightBox.h"

#include "engine/scene/SceneObject.h"

namespace highway {

void Vexar_LightBox::OnCreate() {
    _light = Object().Get<engine::Light>();
    _boxRenderer = Object().GetInChildren<engine::MeshRenderer>();
}

void Vexar_LightBox::OnFrame() {
    if (_light && _boxRenderer) {
        engine::Material& material = _boxRenderer->OwnMaterial();
        // An intensity of 0 turns both colours black.
        material.baseColor = material.emissionColor = _light->color * _light->intensity;
    }
}

} // namespace highway
