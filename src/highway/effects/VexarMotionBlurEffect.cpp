/*
 * Queues a pass that blits the picture through the motion blur material. The pass works on the
 * copy of the settings that Create took, so Create has to run before the first AddRenderPasses.
 */
#include "highway/effects/VexarMotionBlurEffect.h"

#include "engine/log/Log.h"

namespace highway {

void VexarMotionBlurEffect::AddRenderPasses(std::vector<engine::RenderPass*>& passes) {
    if (!settings.motionBlurMaterial) {
        engine::LogWarning("Missing Motion Blur Material. MotionBlurPass will not execute.");
        return;
    }

    passes.push_back(&_motionBlurPass.value());
}

void VexarMotionBlurEffect::MotionBlurPass::Execute(engine::ColorTarget& currentTarget) {
    if (!_settings.motionBlurMaterial) {
        engine::LogError("Material not set for MotionBlurPass");
        return;
    }

    engine::Material& material = *_settings.motionBlurMaterial;
    // The material is shared, not copied, so these values also show wherever else it is used.
    material.SetFloat("_BlurAmount", _settings.blurAmount);
    material.SetTexture("_MaskTex", _settings.maskTexture);
    currentTarget.Blit(material);
}

} // namespace highway
