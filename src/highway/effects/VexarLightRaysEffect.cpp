/*
 * Queues a pass that blits the picture through the light rays material, after writing the settings
 * into it. Create copies the settings into the pass, so later edits to them reach it only when
 * Create runs again.
 */
#include "highway/effects/VexarLightRaysEffect.h"

#include "engine/log/Log.h"
#include "engine/render/View.h"

namespace highway {

void VexarLightRaysEffect::AddRenderPasses(std::vector<engine::RenderPass*>& passes) {
    if (!settings.lightRaysMaterial) {
        engine::LogWarning("Missing Light Rays Material. LightRaysPass will not execute.");
        return;
    }

    // Create has to run first, as value() throws on an empty optional.
    passes.push_back(&_lightRaysPass.value());
}

void VexarLightRaysEffect::LightRaysPass::Execute(engine::ColorTarget& currentTarget) {
    // Checks the pass's own copy; AddRenderPasses looked at the feature's settings, which may have
    // changed since.
    if (!_settings.lightRaysMaterial) {
        engine::LogError("Material not set for LightRaysPass");
        return;
    }

    engine::Material& material = *_settings.lightRaysMaterial;
    if (_settings.useMainDirectionalLight) {
        const engine::Vec3 toSun = engine::Normalized(currentTarget.GetView().sky.sunDirection);
        // The fourth component is 0, as is usual for a direction rather than a point.
        material.SetVector("_LightPos", {toSun, 0});
    }

    material.SetFloat("_Intensity", _settings.intensity);
    material.SetFloat("_AnimationSpeed", _settings.animationSpeed);
    material.SetColor("_RayColor", _settings.rayColor);
    currentTarget.Blit(material);
}

} // namespace highway
