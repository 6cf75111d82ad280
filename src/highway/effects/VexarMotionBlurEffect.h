#pragma once

#include <memory>
#include <optional>

#include "engine/render/Material.h"
#include "engine/render/RenderFeature.h"

namespace highway {

/// Smears every camera's picture away from its middle, as if it were rushing ahead.
class VexarMotionBlurEffect final : public engine::RenderFeature {
public:
    /// The `screenShader` that its material is meant to have.
    static constexpr const char* SHADER = "motion_blur";

    struct MotionBlurSettings {
        std::shared_ptr<engine::Material> motionBlurMaterial;

        /// From 0 to 1.
        float blurAmount = 0.5F;

        /// Lies over the picture, which stays sharp where it is black. Without one all is blurred.
        std::shared_ptr<engine::Texture> maskTexture;
    };

    void Create() override { _motionBlurPass.emplace(settings); }
    void AddRenderPasses(std::vector<engine::RenderPass*>& passes) override;

    MotionBlurSettings settings;

private:
    class MotionBlurPass final : public engine::RenderPass {
    public:
        explicit MotionBlurPass(MotionBlurSettings source) : _settings(std::move(source)) {}
        void Execute(engine::ColorTarget& currentTarget) override;

    private:
        MotionBlurSettings _settings;
    };

    std::optional<MotionBlurPass> _motionBlurPass;
};

} // namespace highway
