#pragma once

#include <string>

#include "engine/scene/Template.h"
#include "vehicle/input/IRoadHeading.h"

namespace content {

struct VehicleSetup;

/// The heading of a road that runs straight along its object's forward axis.
class StraightRoadHeading final : public engine::Component, public vehicle::IRoadHeading {
public:
    [[nodiscard]] float SteeringToRoad(engine::Quat rotation, float offsetAngle,
                                       float maxAngle) const override;
};

/// A level, unseen slab of one physics material, with its top at `center`.
engine::SceneObject& AddGround(const std::string& material, engine::Vec3 center, engine::Vec2 size);

/// The kit on four bare wheel hubs: a car for tests and measurements, with nothing to draw.
[[nodiscard]] engine::Template BareCar(const VehicleSetup& setup);

} // namespace content
