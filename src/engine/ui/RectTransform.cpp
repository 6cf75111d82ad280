/*
 * Derives a rectangle's size and its object's local position from anchors, pivot, offset and the
 * parent's rectangle. `Follow` does this work: the setters store a value and call it, and it also
 * takes up moves made directly on the object. Getters such as `LocalRect` first call `Settle`,
 * which arranges the ancestors from the top down, while `CurrentRect` and `CurrentWorldRect` give
 * the last result as it stands.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/CanvasFrame.h"
#include "engine/ui/UiComponent.h"

namespace engine {
namespace {

/// The upright bounds of a rectangle whose corners are moved by `transform`.
template <class Transform>
Rect2 TransformedBounds(const Rect2& rect, Transform transform) {
    const Vec2 first = transform(Vec3(rect.min, 0.0F));

    // Starts from a real corner, since an empty rectangle at zero would pull the origin into the
    // bounds.
    Rect2 bounds{first, first};
    for (const Vec2& corner : {anchor::TOP_LEFT, anchor::TOP_RIGHT, anchor::BOTTOM_RIGHT}) {
        const Vec2 point = transform(Vec3(rect.PointAt(corner), 0.0F));
        bounds = bounds.Union({point, point});
    }

    return bounds;
}

Rect2 InSpaceOf(const SceneObject& object, const Rect2& worldRect) {
    return TransformedBounds(worldRect, [&](Vec3 at) { return object.InverseTransformPoint(at); });
}

} // namespace

// One point serves as anchor and pivot, so `anchor::TOP_RIGHT` lays the rectangle's own top right
// corner on the parent's, moved by the offset.
RectTransform& RectTransform::Place(Vec2 at, Vec2 offset, Vec2 size) {
    _anchorMin = at;
    _anchorMax = at;
    _pivot = at;
    _sizeDelta = size;
    return SetAnchoredPosition(offset);
}

RectTransform& RectTransform::Stretch(const Insets& margin) {
    _anchorMin = anchor::BOTTOM_LEFT;
    _anchorMax = anchor::TOP_RIGHT;
    _sizeDelta = -margin.Total();
    // Margins of 10 at the left and 30 at the right with a centred pivot give a size delta of -40
    // and a position of 10 - 20 = -10. In a parent 200 wide, the rectangle runs from 10 to 170.
    return SetAnchoredPosition(Vec2(margin.left, margin.bottom) + _sizeDelta * _pivot);
}

RectTransform& RectTransform::Dock(Side side, float thickness, const Insets& margin) {
    const int axis = side == Side::Left || side == Side::Right ? 0 : 1;
    const float end = side == Side::Left || side == Side::Bottom ? 0.0F : 1.0F;

    _pivot = anchor::CENTER;
    // The pivot sits on the docked edge, so the thickness grows inwards from there. It must be set
    // before `Stretch`, which works out the position from it.
    _pivot[axis] = end;
    Stretch(margin);
    SetExtent(axis, thickness);
    return *this;
}

RectTransform& RectTransform::AnchorToWindow() {
    _isAnchoredToWindow = true;
    Follow();
    return *this;
}

RectTransform& RectTransform::IgnoreLayout() {
    _ignoresLayout = true;
    return *this;
}

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Follow();
    return *this;
}

RectTransform& RectTransform::SetPivot(Vec2 pivot) {
    // Takes up any move of the object first, so that the position below starts from where it
    // stands now.
    Follow();

    // Keeps the rectangle in place. The anchor point moves with the pivot by the anchors' share of
    // the size, so only the size delta's share is added: 100 wide at one anchor, from pivot 0 to
    // 0.5, adds 50.
    const Vec2 position = _anchoredPosition + _sizeDelta * (pivot - _pivot);
    _pivot = pivot;
    return SetAnchoredPosition(position);
}

RectTransform& RectTransform::SetAnchoredPosition(Vec2 position) {
    // This overrides any move of the object since the last time.
    _lastPosition = Object().LocalPosition();
    _anchoredPosition = position;
    Follow();
    return *this;
}

Vec2 RectTransform::AnchoredPosition() {
    Settle();
    return _anchoredPosition;
}

RectTransform& RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    _sizeDelta = sizeDelta;
    Follow();
    return *this;
}

Vec2 RectTransform::SizeDelta() {
    Settle();
    return _sizeDelta;
}

RectTransform& RectTransform::SetWidth(float width) {
    SetExtent(0, width);
    return *this;
}

RectTransform& RectTransform::SetHeight(float height) {
    SetExtent(1, height);
    return *this;
}

Rect2 RectTransform::LocalRect() {
    Settle();
    return CurrentRect();
}

Vec2 RectTransform::WorldPosition() {
    Settle();
    return Object().Position();
}

Rect2 RectTransform::WorldRect() {
    Settle();
    return CurrentWorldRect();
}

Rect2 RectTransform::RectIn(RectTransform& other) {
    other.Settle();
    return InSpaceOf(other.Object(), WorldRect());
}

Vec2 RectTransform::ToLocal(Vec2 canvasPoint) {
    Settle();
    return Object().InverseTransformPoint(Vec3(canvasPoint, 0.0F));
}

void RectTransform::Settle() {
    // Parents go first, because anchors are measured in the parent's rectangle and a layout above
    // may still move or resize this one.
    if (RectTransform* parent = ParentRectTransform()) {
        parent->Settle();
    }

    Arrange();
}

void RectTransform::Arrange() {
    // Comes before the components, whose layouts read the new size.
    Follow();
    for (UiComponent* component : Object().GetAll<UiComponent>()) {
        component->Arrange();
    }
}

void RectTransform::Follow() {
    SceneObject& object = Object();
    const Rect2 parent = ParentRect();
    const Rect2 anchors{parent.PointAt(_anchorMin), parent.PointAt(_anchorMax)};
    const Vec2 anchorPoint = anchors.PointAt(_pivot);

    const Vec3 position = object.LocalPosition();
    // The object stands elsewhere than `Follow` left it, so something else moved it, and the
    // offset is worked out again from its position.
    if (Vec2(position) != _lastPosition) {
        const bool hasSameParent = object.Parent() == _lastParent;
        // Under the same parent the old anchor point counts, so the move adds to that of the
        // anchors: if the anchor point goes from 50 to 60 while the object is moved from 50 to 70,
        // the offset is 20 and it ends at 80. Under a new parent the old point means nothing, and
        // the object keeps its local position.
        _anchoredPosition = Vec2(position) - (hasSameParent ? _lastAnchorPoint : anchorPoint);
    }

    _size = anchors.Size() + _sizeDelta;
    _lastParent = object.Parent();
    _lastAnchorPoint = anchorPoint;
    _lastPosition = anchorPoint + _anchoredPosition;
    // Writes only a real change, and keeps the object's own z.
    if (Vec2(position) != _lastPosition) {
        object.SetLocalPosition(Vec3(_lastPosition, position.z));
    }
}

void RectTransform::SetExtent(int axis, float extent) {
    // Draws both anchors together at the pivot's point between them, so the anchor point stays put
    // and the extent no longer follows the parent. Anchors 0 and 1 with a pivot of 0.5 both become
    // 0.5. The minimum comes first, as it needs the old maximum.
    _anchorMin[axis] += (_anchorMax[axis] - _anchorMin[axis]) * _pivot[axis];
    _anchorMax[axis] = _anchorMin[axis];
    _sizeDelta[axis] = extent;
    Follow();
}

RectTransform* RectTransform::ParentRectTransform() const {
    const SceneObject* parent = Object().Parent();
    return parent != nullptr ? parent->GetInParent<RectTransform>() : nullptr;
}

Rect2 RectTransform::ParentRect() const {
    if (_isAnchoredToWindow) {
        const Rect2 window = CanvasFrame::Current().window;
        // The window is in world units, so it must be brought into the parent's space, where local
        // positions are measured.
        return Object().Parent() != nullptr ? InSpaceOf(*Object().Parent(), window) : window;
    }

    const RectTransform* parent = ParentRectTransform();
    // With no rectangle above it, a transform is laid out in the canvas itself.
    return parent != nullptr ? parent->CurrentRect() : CanvasFrame::Current().canvas;
}

Rect2 RectTransform::CurrentWorldRect() const {
    return TransformedBounds(CurrentRect(),
                             [this](Vec3 at) { return Object().TransformPoint(at); });
}

RectTransform& AddRect(SceneObject& parent, std::string name) {
    // The new rectangle fills its parent until it is placed otherwise.
    return parent.AddChild(std::move(name)).Add<RectTransform>().Stretch();
}

} // namespace engine
