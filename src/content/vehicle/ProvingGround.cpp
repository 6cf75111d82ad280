/*
 * Supplies the least that a car needs to drive without a level or a model: a flat collider, a
 * straight road's heading and four bare hubs with the vehicle kit.
 */
#include "content/vehicle/ProvingGround.h"

#include "content/vehicle/VehicleKit.h"
#include "content/vehicle/VehicleSetup.h"
#include "engine/physics/Collider.h"

namespace content {

using engine::SceneObject;

namespace {

constexpr float GROUND_DEPTH = 2;
constexpr float HALF_TRACK = 0.8F;
constexpr float HALF_WHEELBASE = 1.35F;

} // namespace

float StraightRoadHeading::SteeringToRoad(engine::Quat rotation, float offsetAngle,
                                          float maxAngle) const {
    // The turn from the car's yaw to the road's, as a share of `maxAngle`, which must not be 0.
    // With the road at 0, the car at 10 and a maximum of 40 it is -0.25. The result is not
    // clamped, so a larger turn goes beyond 1.
    const float heading = Object().EulerAngles().y + offsetAngle;
    return engine::DeltaAngle(engine::EulerAngles(rotation).y, heading) / maxAngle;
}

SceneObject& AddGround(const std::string& material, engine::Vec3 center, engine::Vec2 size) {
    const auto build = [&](SceneObject& ground) {
        auto& collider = ground.Add<engine::BoxCollider>();
        // Sunk by half its depth, so the box spans -2 to 0 and its top is level with the object.
        collider.center = {0, -GROUND_DEPTH / 2, 0};
        collider.size = {size.x, GROUND_DEPTH, size.y};
        collider.material = material;
    };
    return engine::Instantiate({material, build}, center, {});
}

engine::Template BareCar(const VehicleSetup& setup) {
    // Holds a copy of the setup, because the template can be built long after the caller's setup
    // is gone.
    const auto build = [setup](SceneObject& root) {
        const float hub = setup.wheels.radius;
        root.AddChild("WheelFL").SetLocalPosition({-HALF_TRACK, hub, HALF_WHEELBASE});
        root.AddChild("WheelFR").SetLocalPosition({HALF_TRACK, hub, HALF_WHEELBASE});
        root.AddChild("WheelRL").SetLocalPosition({-HALF_TRACK, hub, -HALF_WHEELBASE});
        root.AddChild("WheelRR").SetLocalPosition({HALF_TRACK, hub, -HALF_WHEELBASE});
        AddVehicleKit(root, setup);
    };
    return {"BareCar", build};
}

} // namespace content
