/*
 * Turns a pointer between two angles while the roulette is active, and each frame publishes the
 * element whose position is horizontally nearest to the pointer's tip. Stopping runs that search
 * again, so the result comes from where the pointer is at that moment and not from the last
 * published value.
 */
#include "core/windows/RouletteView.h"

#include <limits>

#include "engine/log/Log.h"
#include "engine/scene/Time.h"

namespace core {

float RouletteView::StopRouletteAndGetMultiplier() {
    _isRouletteActive = false;

    const RouletteMultiplierElement* closest = FindClosest();
    if (closest == nullptr) {
        engine::LogError("Smth went wrong with calculating nearest roulette multiplier");
        // With an empty row there is nothing to find, and a factor of 1 leaves a multiplied sum as
        // it was.
        return 1.0F;
    }

    engine::LogInfo("Roulette multiplier: {}", closest->MultiplierValue);
    return closest->MultiplierValue;
}

float RouletteView::GetLeftEdge() const {
    // The row must not be empty: `at` throws otherwise, here and for the right edge.
    return BoundsOf(*multipliers.at(0)).min.x;
}

float RouletteView::GetRightEdge() const {
    return BoundsOf(*multipliers.at(multipliers.size() - 1)).max.x;
}

void RouletteView::OnFrame() {
    if (!_isRouletteActive) {
        return;
    }

    Swing();

    if (RouletteMultiplierElement* closest = FindClosest()) {
        ClosestMultiplier.SetValue(closest);
        MultiplierValue.SetValue(closest->MultiplierValue);
    }
}

void RouletteView::Swing() {
    engine::SceneObject& group = indicatorGroup->Object();
    const float step = movementSpeed * engine::Time::Delta();
    group.Rotate({0, 0, _isRotatingClockwise ? -step : step});

    const float angle = group.LocalEulerAngles().z;
    // Only the end ahead is tested. With a maximum of 160, an overshoot to 163 turns the swing
    // round once, and a next step back to 161 does not turn it again.
    if (_isRotatingClockwise ? angle <= rotationMinMax.x : angle >= rotationMinMax.y) {
        _isRotatingClockwise = !_isRotatingClockwise;
    }
}

RouletteMultiplierElement* RouletteView::FindClosest() const {
    const float pointer = indicator->WorldPosition().x;
    RouletteMultiplierElement* closest = nullptr;
    float shortest = std::numeric_limits<float>::infinity();

    for (const auto& element : multipliers) {
        const float distance = std::abs(element->Rect().WorldPosition().x - pointer);
        // Being strict, this keeps the earlier element when two are equally far away.
        if (distance < shortest) {
            shortest = distance;
            closest = element.Get();
        }
    }
    return closest;
}

engine::Rect2 RouletteView::BoundsOf(const RouletteMultiplierElement& element) const {
    // The group itself turns, so the edges are measured in its parent, which does not turn with
    // it.
    auto& space = indicatorGroup->Object().Parent()->Require<engine::RectTransform>();
    return element.Rect().RectIn(space);
}

} // namespace core
