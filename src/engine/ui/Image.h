#pragma once

#include <optional>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

enum class FillMethod { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Radial };

/// A sprite tinted by `color`; without one, a plain rectangle. A sprite with a border is sliced:
/// its corners keep their size.
class Image final : public Graphic {
public:
    Sprite sprite;

    /// Makes a vertical gradient: the tint is `color` times this at the bottom edge.
    std::optional<Color> bottomTint;

    /// Shows the sprite unstretched, as large as fits, in the middle of the rectangle.
    bool keepAspect = false;

    /// Shows the sprite unstretched over the whole rectangle, and cuts off what sticks out.
    bool crop = false;

    /// Adds its light to what is behind it, as a glow does.
    bool additive = false;

    /// Scales the corners of a sliced sprite. They also shrink when the rectangle is too small.
    float borderScale = 1.0F;

    /// The share of the image that is shown.
    float fillAmount = 1.0F;
    FillMethod fillMethod = FillMethod::LeftToRight;

    /// A radial fill starts this many degrees clockwise from the top, and covers `radialSweep`
    /// when it is full; a negative sweep runs anticlockwise.
    float radialStart = 0.0F;
    float radialSweep = 360.0F;

    void Paint(UiPainter& painter, const Rect2& rect) override;
};

} // namespace engine
