#pragma once

#include "highway/road/Polyline.h"

namespace game {

/// Measures how far along the road's path, as it was laid out at construction, a point lies.
class RaceProgressTracker {
public:
    RaceProgressTracker();

    /// From 0 at the path's first point to 1 at its last.
    [[nodiscard]] float GetProgress(engine::Vec3 position) const;

private:
    highway::Polyline _pathPoints;

    /// Metres.
    float _trackLength = 0.0F;
};

} // namespace game
