/*
 * Draws random opaque colours until one passes both filters, and gives every listed material its
 * own draw each time the component is enabled.
 */
#include "highway/effects/Vexar_RandomizeColorOnEnable.h"

#include "engine/scene/Random.h"

namespace highway {
namespace {

constexpr float MAGENTA_RED_AND_BLUE = 0.5F;
constexpr float MAGENTA_GREEN = 0.3F;
constexpr float BRIGHTEST = 0.65F;

} // namespace

bool Vexar_RandomizeColorOnEnable::IsColorCloseToMagenta(engine::Color color) {
    return color.r > MAGENTA_RED_AND_BLUE && color.b > MAGENTA_RED_AND_BLUE &&
           color.g < MAGENTA_GREEN;
}

bool Vexar_RandomizeColorOnEnable::IsColorTooBright(engine::Color color) {
    // Judges the plain mean of the channels: (0.9, 0.9, 0.3) averages 0.7 and is refused, (0.9,
    // 0.9, 0.1) averages about 0.63 and passes.
    return (color.r + color.g + color.b) / 3 > BRIGHTEST;
}

void Vexar_RandomizeColorOnEnable::OnEnable() {
    for (PaintableRenderer& paintable : paintableRenderers) {
        if (paintable.shaderKeyword.empty()) {
            paintable.shaderKeyword = engine::Material::BASE_COLOR;
        }

        if (paintable.meshRenderer) {
            paintable.meshRenderer->OwnMaterial(paintable.materialIndex)
                .SetColor(paintable.shaderKeyword, RandomPaint());
        }
    }
}

engine::Color Vexar_RandomizeColorOnEnable::RandomPaint() {
    engine::Chance& random = engine::Random();
    engine::Color color;
    // A refused colour is drawn again whole rather than adjusted, so the number of draws has no
    // fixed limit.
    do {
        color = {random.Value(), random.Value(), random.Value(), 1};
    } while (IsColorCloseToMagenta(color) || IsColorTooBright(color));

    return color;
}

} // namespace highway
