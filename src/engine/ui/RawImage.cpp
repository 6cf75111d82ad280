/*
 * Paints a texture as a single four-cornered polygon, with a region made directly from its offset
 * and scale instead of one from the sprite library.
 */
#include "engine/ui/RawImage.h"

#include <array>

#include "engine/ui/draw/Atlas.h"
#include "engine/ui/draw/UiPainter.h"

namespace engine {

void RawImage::Paint(UiPainter& painter, const Rect2& rect) {
    // Without a texture nothing is drawn, unlike an `Image` without a sprite.
    if (texture == nullptr) {
        return;
    }

    const Atlas::Region shown{texture.get(), textureOffset, textureScale};
    std::array<Corner, 4> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i] = {rect.PointAt(Rect2::CORNERS[i]), shown.At(Rect2::CORNERS[i]), color};
    }

    painter.Add({shown.texture}, corners);
}

} // namespace engine
