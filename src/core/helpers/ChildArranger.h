#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace core {

/// An aid for building scenes: lays its children out on the ground.
class ChildArranger final : public engine::Component {
public:
    /// In a grid that is centred on x and grows towards -z.
    void ArrangeChildren();

    /// Turns each child about its own `rotateAxis` by up to `rotatePower` degrees either way.
    void RotationNoise();

    float horizontalSpacing = 4.3F;
    float verticalSpacing = 4;
    int numberOfColumns = 1;
    engine::Vec3 rotateAxis = engine::RIGHT;
    float rotatePower = 25;
};

} // namespace core
