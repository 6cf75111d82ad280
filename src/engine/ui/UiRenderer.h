#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Owner.h"
#include "engine/ui/draw/UiPainter.h"

namespace engine {

/// Draws the UI and the texts in the world, for as long as it lives.
class UiRenderer final : public Owner {
public:
    /// Over the whole window.
    void DrawCanvases(GraphicsDevice& device);

    void DrawWorldTexts(GraphicsDevice& device, const Mat4& viewProjection);

private:
    UiPainter _painter;
};

} // namespace engine
