#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Owner.h"

namespace vehicle {

/// Knows which way the road runs. A player's vehicle steers relative to the scene's one component
/// that implements this, and does not steer at all without one.
class IRoadHeading : public virtual engine::Owner {
public:
    /// The yaw from `rotation` to the road's heading turned right by `offsetAngle` degrees, the
    /// short way round, divided by `maxAngle`.
    [[nodiscard]] virtual float SteeringToRoad(engine::Quat rotation, float offsetAngle,
                                               float maxAngle) const = 0;
};

} // namespace vehicle
