#pragma once

#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"

namespace highway {

/// Gives each of its renderers a colour of its own whenever it is enabled, as pooled traffic is.
class Vexar_RandomizeColorOnEnable final : public engine::Component {
public:
    struct PaintableRenderer {
        engine::Handle<engine::MeshRenderer> meshRenderer;
        int materialIndex = 0;

        /// The colour property to set; the base colour when it is empty.
        std::string shaderKeyword{engine::Material::BASE_COLOR};
    };

    // Colours that are never drawn.
    [[nodiscard]] static bool IsColorCloseToMagenta(engine::Color color);
    [[nodiscard]] static bool IsColorTooBright(engine::Color color);

    std::vector<PaintableRenderer> paintableRenderers;

private:
    void OnEnable() override;
    [[nodiscard]] static engine::Color RandomPaint();
};

} // namespace highway
