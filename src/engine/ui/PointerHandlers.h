#pragma once

#include "engine/math/Math.h"

namespace engine {

/// In canvas units, from the centre of the canvas.
struct PointerEvent {
    int fingerId = 0;
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
};

/// Makes a component's rectangle answer touches; it needs no image for that. A touch goes to the
/// handlers of the topmost object that stops it, or else of the nearest one above that has any.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}

    /// Wherever the finger lifts, and also when a scroll view takes it over.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}

    /// After `OnPointerUp`, when the finger lifts on the object on which it came down.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

    /// For the first finger, and for a mouse that only hovers.
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
};

/// Makes a component's rectangle follow fingers that come down on it or on anything below it.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    /// A finger has come down that may go on to drag.
    virtual void OnGrab(const PointerEvent& /*event*/) {}

    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}

    /// In every frame of the drag, also when the finger rests.
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

    /// Notches of the mouse wheel; positive y is away from the player.
    virtual void OnWheel(Vec2 /*notches*/) {}
};

} // namespace engine
