/*
 * Places the children in a grid and, as a separate step, turns them at random without moving them.
 */
#include "core/helpers/ChildArranger.h"

#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"

namespace core {

void ChildArranger::ArrangeChildren() {
    // The count is a divisor below, so zero or less becomes one column.
    const int columns = std::max(numberOfColumns, 1);
    // Half the grid's width to the left: 3 columns at 4.3 start at 4.3 * -2 / 2 = -4.3 and end at
    // 4.3.
    const float left = horizontalSpacing * static_cast<float>(1 - columns) / 2;

    for (int i = 0; i < Object().ChildCount(); ++i) {
        const auto column = static_cast<float>(i % columns);
        const auto row = static_cast<float>(i / columns);
        Object().Child(i).SetLocalPosition(
            {left + horizontalSpacing * column, 0, -verticalSpacing * row});
    }
}

void ChildArranger::RotationNoise() {
    for (engine::SceneObject* child : Object().Children()) {
        const float angle = engine::Random().Range(-rotatePower, rotatePower);
        // The turn is added to the present rotation, so repeated calls build up.
        child->SetLocalRotation(child->LocalRotation() * engine::AngleAxis(angle, rotateAxis));
    }
}

} // namespace core
