#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Image.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A value in a range, which the player drags. Disable it with `SetEnabled(false)` to have a gauge
/// that shows its value and lets touches pass.
class Slider final : public Control, public IDragHandler {
public:
    /// All three are optional. `fill` is stretched over the value's share of its parent, `handle`
    /// travels from end to end of its parent, and `fillImage` gets the share as its fill amount.
    Handle<RectTransform> fill;
    Handle<RectTransform> handle;
    Handle<Image> fillImage;

    SliderDirection direction = SliderDirection::LeftToRight;
    bool wholeNumbers = false;

    [[nodiscard]] float MinValue() const { return _min; }
    [[nodiscard]] float MaxValue() const { return _max; }
    void SetRange(float min, float max);
    void SetMaxValue(float max) { SetRange(_min, max); }

    [[nodiscard]] float Value() const { return _value; }

    /// Clamps it to the range.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    /// From 0 to 1.
    [[nodiscard]] float NormalizedValue() const { return InverseLerp(_min, _max, _value); }

    Event<float> onValueChanged;

private:
    void Arrange() override { ShowValue(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    void ShowValue() const;
    [[nodiscard]] int Axis() const;
    [[nodiscard]] bool IsReversed() const;

    float _min = 0.0F;
    float _max = 1.0F;
    float _value = 0.0F;
};

} // namespace engine
