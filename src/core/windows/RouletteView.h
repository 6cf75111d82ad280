#pragma once

#include <vector>

#include "core/helpers/Observable.h"
#include "engine/ui/UiComponent.h"

namespace core {

/// One cell of the roulette.
class RouletteMultiplierElement final : public engine::UiComponent {
public:
    float MultiplierValue = 1.0F;
};

/// A pointer that swings to and fro over a row of multipliers until it is stopped.
class RouletteView final : public engine::Component {
public:
    /// What turns, and the tip of the pointer inside it.
    engine::Handle<engine::RectTransform> indicatorGroup;
    engine::Handle<engine::RectTransform> indicator;

    /// From left to right.
    std::vector<engine::Handle<RouletteMultiplierElement>> multipliers;

    /// Degrees a second.
    float movementSpeed = 200.0F;

    /// The ends of the swing about z. It cannot pass through 0, so both lie within 0 to 360.
    engine::Vec2 rotationMinMax;

    void StartRoulette() { _isRouletteActive = true; }
    float StopRouletteAndGetMultiplier();

    /// The ends of the row, in the space of the group's parent.
    [[nodiscard]] float GetLeftEdge() const;
    [[nodiscard]] float GetRightEdge() const;

    /// What lies under the pointer.
    Observable<float> MultiplierValue{0.0F};
    Observable<engine::Handle<RouletteMultiplierElement>> ClosestMultiplier{nullptr};

private:
    void OnFrame() override;
    void Swing();
    [[nodiscard]] RouletteMultiplierElement* FindClosest() const;
    [[nodiscard]] engine::Rect2 BoundsOf(const RouletteMultiplierElement& element) const;

    bool _isRouletteActive = false;
    bool _isRotatingClockwise = false;
};

} // namespace core
