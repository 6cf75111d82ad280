#pragma once

#include "engine/ui/Rect2.h"

namespace engine {

/// Window pixels at the edges that a notch or a system bar hides; see `PerRun`.
struct SafeArea {
    Insets insets;
};

/// How canvases lie in the window. A canvas is always 1080 wide and at least 1920 high: it grows
/// in a taller window and stands as a column in the middle of a wider one.
/// The world position of a UI object is in canvas units, from the centre of the canvas.
struct CanvasFrame {
    static constexpr Vec2 REFERENCE_SIZE{1080.0F, 1920.0F};

    [[nodiscard]] static CanvasFrame Current();

    /// Pixels count from the window's bottom left corner.
    [[nodiscard]] Vec2 ToPixels(Vec2 point) const { return centerPixel + point * pixelsPerUnit; }
    [[nodiscard]] Vec2 FromPixels(Vec2 pixel) const {
        return (pixel - centerPixel) / pixelsPerUnit;
    }

    /// In canvas units.
    Rect2 canvas;
    Rect2 window;

    Vec2 centerPixel;
    float pixelsPerUnit = 1.0F;
};

} // namespace engine
