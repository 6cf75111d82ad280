/*
 * Lays text out for its box, paints it, and can fit the rectangle to it. Two layouts are kept
 * because fitting measures in a different box from painting, and each would overwrite the other's
 * result.
 */
#include "engine/ui/Text.h"

#include "engine/ui/draw/TextPainting.h"

namespace engine {
namespace {

/// Larger than any text.
constexpr float NO_LIMIT = 1e5F;

} // namespace

const TextLayout& Text::Layout() {
    const Vec2 box = Rect().Size();
    _layout.Update(text, style, box);
    return _layout;
}

void Text::Paint(UiPainter& painter, const Rect2& rect) {
    _layout.Update(text, style, rect.Size());
    PaintText(painter, _layout, rect.min, color, effects, visibleCharacters);
}

void Text::Arrange() {
    if (!fitWidth && !fitHeight) {
        return;
    }

    RectTransform& rect = Rect();
    const Vec2 size = CurrentRect(rect).Size();
    // An axis that is not fitted keeps its limit: with only fitHeight set, lines still break at
    // the present width.
    _unboundedLayout.Update(text, style,
                            {fitWidth ? NO_LIMIT : size.x, fitHeight ? NO_LIMIT : size.y});

    if (fitWidth) {
        rect.SetWidth(_unboundedLayout.Extent().x);
    }

    if (fitHeight) {
        rect.SetHeight(_unboundedLayout.Extent().y);
    }
}

} // namespace engine
