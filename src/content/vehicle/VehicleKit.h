#pragma once

#include "vehicle/Drovik_CarController.h"

namespace content {

struct VehicleSetup;

/// Makes a car of `root`: body, collider, drivetrain, axles, wheels, aids, sound, light switches,
/// an empty holder for add-ons and a level of detail. Call it in a template or a scene, once the
/// model is below `root`.
///
/// The root stands on the road, midway between the axles, and the wheels are the model's nodes
/// WheelFL, WheelFR, WheelRL and WheelRR.
vehicle::Drovik_CarController& AddVehicleKit(engine::SceneObject& root, const VehicleSetup& setup);

/// The same with VehicleSetup::Standard().
vehicle::Drovik_CarController& AddVehicleKit(engine::SceneObject& root);

/// A part on a new child of `holder`, named after its type.
template <class Part, class... Args>
Part& AddPart(engine::SceneObject& holder, Args&&... args) {
    return holder.AddChild(engine::TypeName(typeid(Part))).Add<Part>(std::forward<Args>(args)...);
}

} // namespace content
