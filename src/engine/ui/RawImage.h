#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

/// A whole texture, such as what a camera renders or a pattern that repeats and scrolls.
class RawImage final : public Graphic {
public:
    std::shared_ptr<Texture> texture;

    /// The part that is shown, in shares of the texture from its top left corner.
    Vec2 textureOffset{0.0F, 0.0F};
    Vec2 textureScale{1.0F, 1.0F};

    void Paint(UiPainter& painter, const Rect2& rect) override;
};

} // namespace engine
