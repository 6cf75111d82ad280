/*
 * Moves a content rectangle within a viewport by drag, fling and wheel. While a finger drags,
 * OnDrag places the content and keeps a smoothed _velocity; once the drag ends, OnLateFrame spends
 * that velocity and pulls the content back inside its limits. The range comes from Limits, worked
 * out anew on each use, so a change in size needs no notice.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Time.h"

namespace engine {
namespace {

// Rates of exponential approach, per second.
constexpr float FRICTION_RATE = 3.0F;
// Ten times the friction, so a fling that passes an end dies at once. In a frame of 1/60 s about
// 61% of the speed is left, against 95% under plain friction.
constexpr float OVERSHOOT_BRAKE_RATE = 30.0F;
constexpr float SPRING_BACK_RATE = 12.0F;
constexpr float FLING_TRACKING_RATE = 25.0F;

// In canvas units.
constexpr float REST_SPEED = 8.0F;
constexpr float REST_DISTANCE = 0.5F;
constexpr float LONGEST_STRETCH = 240.0F;
constexpr float WHEEL_STEP = 120.0F;

/// The share of a distance that is left after this frame.
float Remaining(float rate) {
    // Exponential decay does not depend on the frame rate: two half frames leave the same share as
    // one whole frame. With no time passed the share is 1.
    return std::exp(-rate * Time::UnscaledDelta());
}

} // namespace

// Runs even without velocity, so content left outside the limits by a drag or a resize still
// springs back.
void ScrollView::OnLateFrame() {
    if (_isDragged || !content) {
        return;
    }

    const Rect2 limits = Limits();
    Vec2 position = content->AnchoredPosition() + _velocity * Time::UnscaledDelta();

    for (int axis = 0; axis < 2; ++axis) {
        const float inside = Clamp(position[axis], limits.min[axis], limits.max[axis]);
        const float overshoot = (position[axis] - inside) * Remaining(SPRING_BACK_RATE);

        _velocity[axis] *= Remaining(overshoot != 0.0F ? OVERSHOOT_BRAKE_RATE : FRICTION_RATE);
        // The decay alone would never reach the limit, so the last half unit is dropped.
        position[axis] = inside + (std::abs(overshoot) > REST_DISTANCE ? overshoot : 0.0F);
    }

    if (glm::length(_velocity) < REST_SPEED) {
        StopMovement();
    }

    MoveContent(position);
}

// Without clearing the flag, a view disabled during a drag would stand still when enabled again,
// as OnLateFrame returns early while it is set.
void ScrollView::OnDisable() {
    _isDragged = false;
    StopMovement();
}

void ScrollView::OnGrab(const PointerEvent& /*event*/) {
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _isDragged = true;
    // Measured from where the finger was before this frame's move, as the OnDrag that follows
    // applies that move. After slips of 15 and then 10 units the content moves by 10, without a
    // jump of 25.
    _grip = content->AnchoredPosition() - Rect().ToLocal(event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Rect2 limits = Limits();
    const Vec2 wanted = Rect().ToLocal(event.position) + _grip;
    const Vec2 inside = glm::clamp(wanted, limits.min, limits.max);

    // Past an end the content follows less and less, like a rubber band.
    const Vec2 pull = wanted - inside;
    // A pull of 240 past the end shows as 80 and one of 480 as 120; it nears 240 but never gets
    // there. Only the divisor takes the absolute value, so the direction is kept.
    MoveContent(inside + pull * LONGEST_STRETCH / (glm::abs(pull) + 2.0F * LONGEST_STRETCH));

    if (Time::UnscaledDelta() > 0.0F) {
        const Vec2 fingerVelocity = event.delta * Axes() / Time::UnscaledDelta();
        // Blends over several frames, so one jerky frame does not decide the fling. A finger held
        // still feeds in zeros, and the fling fades before it lifts.
        _velocity = Lerp(fingerVelocity, _velocity, Remaining(FLING_TRACKING_RATE));
    }
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) {
    _isDragged = false;
}

void ScrollView::OnWheel(Vec2 notches) {
    // A view that only scrolls sideways takes both wheel directions along x.
    const Vec2 step = vertical ? -notches : Vec2(notches.y - notches.x, 0.0F);
    const Rect2 limits = Limits();

    StopMovement();
    MoveContent(
        glm::clamp(content->AnchoredPosition() + step * WHEEL_STEP, limits.min, limits.max));
}

void ScrollView::ScrollTo(int axis, float share) {
    const Rect2 limits = Limits();
    Vec2 position = content->AnchoredPosition();
    // Reversed, since the content's highest position is the one that shows its bottom or left end,
    // which is share 0.
    position[axis] = Lerp(limits.max[axis], limits.min[axis], share);

    StopMovement();
    content->SetAnchoredPosition(position);
}

Rect2 ScrollView::Limits() const {
    const Rect2 view = Rect().LocalRect();
    const Rect2 body = content->LocalRect();
    const Vec2 anchorPoint = Vec2(content->Object().LocalPosition()) - content->AnchoredPosition();

    const Vec2 spare = glm::max(view.Size() - body.Size(), Vec2());
    // Where the lower left corners meet, plus the spare room shared out by the pivot. For a view
    // from -200 to 200 and content 1000 high, with pivot and anchor at the top, this gives -200 +
    // 0 + 1000 - 200 = 600, and the range is 0 to 600.
    const Vec2 highest = view.min + spare * content->Pivot() - body.min - anchorPoint;
    return {highest - glm::max(body.Size() - view.Size(), Vec2()), highest};
}

void ScrollView::MoveContent(Vec2 position) const {
    content->SetAnchoredPosition(glm::mix(content->AnchoredPosition(), position, Axes()));
}

} // namespace engine
