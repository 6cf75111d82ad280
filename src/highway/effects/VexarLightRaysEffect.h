#pragma once

#include <memory>
#include <optional>

#include "engine/render/Material.h"
#include "engine/render/RenderFeature.h"

namespace highway {

/// Lays drifting beams of sunlight over every camera's picture.
class VexarLightRaysEffect final : public engine::RenderFeature {
public:
    /// The `screenShader` that its material is meant to have.
    static constexpr const char* SHADER = "light_rays";

    struct LightRaysSettings {
        std::shared_ptr<engine::Material> lightRaysMaterial;

        /// Whether the rays come from the sky's sun, or from the material's own "_LightPos".
        bool useMainDirectionalLight = true;
        float intensity = 1;
        float animationSpeed = 1;
        engine::Color rayColor = engine::WHITE;
    };

    void Create() override { _lightRaysPass.emplace(settings); }
    void AddRenderPasses(std::vector<engine::RenderPass*>& passes) override;

    LightRaysSettings settings;

private:
    class LightRaysPass final : public engine::RenderPass {
    public:
        explicit LightRaysPass(LightRaysSettings source) : _settings(std::move(source)) {}
        void Execute(engine::ColorTarget& currentTarget) override;

    private:
        LightRaysSettings _settings;
    };

    std::optional<LightRaysPass> _lightRaysPass;
};

} // namespace highway
