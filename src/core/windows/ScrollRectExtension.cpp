/*
 * Scrolls by moving the content's anchored position along x. Distances are worked out from
 * rectangles in the viewport's space, and a positive one moves the content to the right.
 */
#include "core/windows/ScrollRectExtension.h"

namespace core {

namespace {

void Shift(engine::ScrollView& scrollRect, float distance) {
    engine::RectTransform& content = *scrollRect.content;
    content.SetAnchoredPosition(content.AnchoredPosition() + engine::Vec2(distance, 0));
    // Otherwise speed left from a drag could carry the content away from its new place.
    scrollRect.StopMovement();
}

} // namespace

void EnsureCentered(engine::ScrollView& scrollRect, engine::RectTransform& child) {
    engine::RectTransform& viewport = scrollRect.Rect();
    const engine::Rect2 view = viewport.LocalRect();
    const engine::Rect2 content = scrollRect.content->RectIn(viewport);

    const float wanted = view.Center().x - child.RectIn(viewport).Center().x;
    const float toShowEnd = view.max.x - content.max.x;
    const float toShowStart = view.min.x - content.min.x;
    // With a view of 0 to 100 and content of -50 to 250, the shift is held within -150 to 50: a
    // child centred at -30 wants 80 and gets 50. Content narrower than the view turns the limits
    // round, and the outer `min` then lines up the left edges.
    Shift(scrollRect, std::min(std::max(wanted, toShowEnd), toShowStart));
}

void EnsureVisibility(engine::ScrollView& scrollRect, engine::RectTransform& child, float padding) {
    const engine::Rect2 view = scrollRect.Rect().LocalRect();
    const engine::Rect2 bounds = child.RectIn(scrollRect.Rect());

    // A child may hang over the left edge by the padding, and keeps that far from the right one.
    if (bounds.min.x < view.min.x - padding) {
        // With a view of 0 to 100 and a padding of 10, a child that starts at -30 moves by 20, to
        // -10.
        Shift(scrollRect, view.min.x - padding - bounds.min.x);
    } else if (bounds.max.x > view.max.x - padding) {
        // In the same view, a child that ends at 120 moves by -30, to 90.
        Shift(scrollRect, view.max.x - padding - bounds.max.x);
    }
}

} // namespace core
