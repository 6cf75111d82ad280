#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

struct Touch;

/// Whether the first finger is on UI that stops touches. False while nothing touches the screen.
[[nodiscard]] bool IsPointerOverUi();

/// Whether a touch at these window pixels, from the bottom left, would be stopped by UI.
[[nodiscard]] bool IsOverUi(Vec2 pixel);

/// Hands touches and the mouse to the UI's handlers at the start of each frame. The first canvas
/// of a run starts it.
class UiEvents final : public Owner {
public:
    UiEvents();

    /// A finger that lifts in this frame counts with what it was over before its click.
    [[nodiscard]] bool IsFingerOverUi(int fingerId) const;

    /// The control that the latest touch came down on; null when it hit none.
    [[nodiscard]] SceneObject* Selected() const { return _selected.Get(); }

private:
    /// What a pointer is over, looked up again only when it moves or after a short while.
    struct Target {
        Handle<SceneObject> object;
        bool isUi = false;
        int framesLeft = 0;

        void Track(Vec2 point, bool hasChanged);
    };

    struct Finger {
        PointerEvent event;
        Target target;
        Handle<SceneObject> pressed;
        Handle<SceneObject> grabbed;
        bool isDragging = false;
        bool hasLifted = false;
    };

    void Dispatch();
    void Follow(const Touch& touch, bool isFirst);
    void FollowMouse();
    void Hover(SceneObject* object, const PointerEvent& event);

    static void Press(Finger& finger);
    static void Drag(Finger& finger);
    static void Lift(Finger& finger, bool mayClick);

    std::vector<Finger> _fingers;
    Target _mouseTarget;
    Handle<SceneObject> _hovered;
    Handle<SceneObject> _selected;
};

} // namespace engine
