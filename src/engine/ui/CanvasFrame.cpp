/*
 * Works out the scale and the middle of the canvases from the window and its safe area.
 */
#include "engine/ui/CanvasFrame.h"

#include "engine/render/Screen.h"
#include "engine/scene/Runtime.h"

namespace engine {

CanvasFrame CanvasFrame::Current() {
    const Screen& screen = PerRun<Screen>();
    const Rect2 windowPixels{{0.0F, 0.0F}, Vec2(screen.width, screen.height)};
    const Rect2 safePixels = windowPixels.Inset(PerRun<SafeArea>().insets);

    // A minimised window has no pixels at all.
    const Vec2 room = glm::max(safePixels.Size(), Vec2(1.0F));

    CanvasFrame frame;
    frame.centerPixel = safePixels.Center();
    // The smaller ratio lets the reference size fit both ways: 1080 by 2400 pixels give min(1,
    // 1.25) = 1.
    frame.pixelsPerUnit = std::min(room.x / REFERENCE_SIZE.x, room.y / REFERENCE_SIZE.y);

    const Vec2 size(REFERENCE_SIZE.x, room.y / frame.pixelsPerUnit);
    frame.canvas = {-size / 2.0F, size / 2.0F};
    // `FromPixels` reads `centerPixel` and `pixelsPerUnit`, so both must be set by now.
    frame.window = {frame.FromPixels(windowPixels.min), frame.FromPixels(windowPixels.max)};
    return frame;
}

} // namespace engine
