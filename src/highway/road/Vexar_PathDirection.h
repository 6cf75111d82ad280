#pragma once

#include "engine/scene/Component.h"
#include "vehicle/input/IRoadHeading.h"

namespace highway {

struct Vexar_CalculateAngle {
    /// The yaw from the first rotation to the second, the short way round, divided by `steer`.
    [[nodiscard]] static float CalculateAngle(engine::Quat transformA, engine::Quat transformB,
                                              float steer);
};

/// Faces along the road ahead of the player, which the player's car steers by.
class Vexar_PathDirection final : public engine::Component, public vehicle::IRoadHeading {
public:
    /// Made on first use.
    static Vexar_PathDirection& Instance();

    [[nodiscard]] float SteeringToRoad(engine::Quat rotation, float offsetAngle,
                                       float maxAngle) const override;

private:
    void OnFrame() override;
};

} // namespace highway
