/*
 * Turns a pointer position into a value in a range and shows that value through anchors and a fill
 * amount. A press or drag goes through OnDrag to SetValue, which stores, redraws and then
 * notifies.
 */
#include "engine/ui/Slider.h"

namespace engine {

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    // Fits the old value into the new range, and notifies if that changes it.
    SetValue(_value);
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);

    // Compares the stored values, so dragging on past an end raises no more events.
    if (_value != before) {
        onValueChanged.Invoke(_value);
    }
}

void Slider::SetValueWithoutNotify(float value) {
    // Rounds before clamping, so the result stays in range even when an end is not whole: with a
    // maximum of 2.5, 2.6 becomes 3 and then 2.5.
    _value = std::isnan(value) ? _min : Clamp(wholeNumbers ? std::round(value) : value, _min, _max);
    ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!CanInteract()) {
        return;
    }

    RectTransform& track = handle ? handle->Object().Parent()->Require<RectTransform>() : Rect();
    const Rect2 ends = track.LocalRect();
    const int axis = Axis();
    const float share =
        InverseLerp(ends.min[axis], ends.max[axis], track.ToLocal(event.position)[axis]);
    // From right to left over 0 to 10, a press a quarter of the way from the left gives 0.75, so
    // 7.5.
    SetValue(Lerp(_min, _max, IsReversed() ? 1.0F - share : share));
}

void Slider::ShowValue() const {
    const int axis = Axis();
    const float reach = IsReversed() ? 1.0F - NormalizedValue() : NormalizedValue();

    if (fill) {
        Vec2 min = anchor::BOTTOM_LEFT;
        Vec2 max = anchor::TOP_RIGHT;
        (IsReversed() ? min : max)[axis] = reach;
        fill->SetAnchors(min, max);
    }

    if (handle) {
        Vec2 min = handle->AnchorMin();
        Vec2 max = handle->AnchorMax();
        // Equal anchors make the handle a point on this axis; the other axis keeps its own.
        min[axis] = reach;
        max[axis] = reach;
        handle->SetAnchors(min, max);
    }

    if (fillImage) {
        fillImage->fillAmount = NormalizedValue();
    }
}

int Slider::Axis() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft
               ? 0
               : 1;
}

bool Slider::IsReversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

} // namespace engine
