#pragma once

#include "engine/ui/ClipMask.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

/// A window on content that is dragged, flung and wheeled. Its own rectangle is the viewport.
/// It runs on unscaled time.
class ScrollView final : public ClipMask, public IDragHandler {
public:
    /// A child, such as one docked to the top with a column that fits its height. Content smaller
    /// than the viewport rests at the side of its pivot.
    Handle<RectTransform> content;

    bool horizontal = false;
    bool vertical = true;

    /// 0 shows the content's left or bottom end, 1 its right or top end.
    void SetHorizontalPosition(float share) { ScrollTo(0, share); }
    void SetVerticalPosition(float share) { ScrollTo(1, share); }

    void StopMovement() { _velocity = {}; }

private:
    void OnLateFrame() override;
    void OnDisable() override;
    void OnGrab(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(Vec2 notches) override;

    void ScrollTo(int axis, float share);

    /// The anchored positions between which the content leaves no gap in the viewport.
    [[nodiscard]] Rect2 Limits() const;

    /// 1 along the axes that scroll, else 0.
    [[nodiscard]] Vec2 Axes() const { return Vec2(horizontal, vertical); }

    /// Moves the content along the axes that scroll.
    void MoveContent(Vec2 position) const;

    bool _isDragged = false;

    /// The content's position less the finger's, when the drag began.
    Vec2 _grip;

    Vec2 _velocity;
};

} // namespace engine
