/*
 * Draws the canvases as one back-to-front sequence in window pixels, and the world texts one by
 * one in their own space. Each object first sets the painter's space, whose `pixelsPerUnit` tells
 * how large its units appear on the screen, and then paints. The canvases share one flush at the
 * end, while a world text needs its own because the matrix differs for each.
 */
#include "engine/ui/UiRenderer.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Screen.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/CanvasFrame.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/WorldText.h"

namespace engine {
namespace {

UiPainter::Space SpaceOf(const UiNode& node, const CanvasFrame& frame) {
    const Mat4 world = node.object->WorldMatrix();
    // The first two columns of the matrix are the object's x and y axes in canvas units. At a
    // scale of 2 and 1.5 pixels per unit, each axis is 3 pixels long.
    const Vec2 right = Vec2(world[0]) * frame.pixelsPerUnit;
    const Vec2 up = Vec2(world[1]) * frame.pixelsPerUnit;

    return {
        .transform = {right, up, frame.ToPixels(world[3])},
        .pixelsPerUnit = std::max(glm::length(right), glm::length(up)),
        .alpha = node.state.alpha,
        .clip = Rect2{frame.ToPixels(node.state.clip.min), frame.ToPixels(node.state.clip.max)}};
}

} // namespace

void UiRenderer::DrawCanvases(GraphicsDevice& device) {
    const CanvasFrame frame = CanvasFrame::Current();
    const UiTree tree;

    for (const UiNode& node : tree.Nodes()) {
        for (Graphic* graphic : node.object->GetAll<Graphic>()) {
            const UiPainter::Space space = SpaceOf(node, frame);
            if (graphic->IsEnabled() &&
                graphic->color.a * space.alpha * space.pixelsPerUnit > 0.0F) {
                _painter.SetSpace(space);
                graphic->Paint(_painter, node.rect);
            }
        }
    }

    const Vec2 size(PerRun<Screen>().width, PerRun<Screen>().height);
    // The spaces have already turned everything into pixels, so the projection only maps the
    // window.
    _painter.Flush(device, glm::ortho(0.0F, size.x, 0.0F, size.y));
}

void UiRenderer::DrawWorldTexts(GraphicsDevice& device, const Mat4& viewProjection) {
    // Whatever way the camera faces, this row is as long as its projection magnifies.
    const float zoom = glm::length(Vec3(glm::transpose(viewProjection)[1]));
    const float halfHeight = static_cast<float>(PerRun<Screen>().height) / 2.0F;

    for (const Handle<WorldText>& text : PerRun<WorldTextList>().texts) {
        if (!text || !text->IsActiveAndEnabled()) {
            continue;
        }

        const Mat4 toClipSpace = viewProjection * text->Object().WorldMatrix();
        // The w of the object's origin; at zero or below, the origin is not in front of a
        // perspective camera, and the division below would fail or turn the sign.
        const float depth = toClipSpace[3].w;
        if (depth > 0.0F) {
            // Clip space is 2 high, hence half the height. With scale 1, zoom 2, a depth of 10 and
            // a window 1000 high, a metre covers 1 * 2 * 500 / 10 = 100 pixels.
            _painter.SetSpace(
                {.pixelsPerUnit = text->Object().WorldScale().y * zoom * halfHeight / depth});
            text->Paint(_painter);
            _painter.Flush(device, toClipSpace, {.depthTest = text->depthTest});
        }
    }
}

} // namespace engine
