/*
 * Derives the flare's intensity from the light on the same object each frame; without a light it
 * is left alone.
 */
#include "highway/effects/Vexar_LensFlare.h"

#include "engine/scene/SceneObject.h"

namespace highway {
namespace {

constexpr float FLARE_SHARE = 0.5F;

} // namespace

void Vexar_LensFlare::OnFirstFrame() {
    _lightSource = Object().Get<engine::Light>();
    _lensFlare = Object().GetOrAdd<engine::LensFlare>();
}

void Vexar_LensFlare::OnFrame() {
    if (_lightSource && _lensFlare) {
        // A light of 2 with the default brightness gives 2 * 1.5 * 0.5 = 1.5.
        _lensFlare->intensity = _lightSource->intensity * flareBrightness * FLARE_SHARE;
    }
}

} // namespace highway
