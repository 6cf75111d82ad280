#pragma once

#include "engine/math/Color.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class UiPainter;

/// Something that is drawn in its object's rectangle. Its fields may be written at any time.
class Graphic : public UiComponent {
public:
    Color color = WHITE;

    /// Whether touches stop here, as they must at a panel or a backdrop. Controls always stop them.
    bool blocksTouches = false;

    /// `rect` is the object's `LocalRect`.
    virtual void Paint(UiPainter& painter, const Rect2& rect) = 0;
};

} // namespace engine
