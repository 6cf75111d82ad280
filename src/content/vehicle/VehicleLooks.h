#pragma once

#include "vehicle/Drovik_CarController.h"

/// What makes a car's model move and glow with the kit. Call these after AddVehicleKit; `body` is
/// the object that holds the model's top nodes.
namespace content {

/// Lamps whose lenses glow, calipers, skid marks and a body that leans in turns. A car may have
/// several bodies.
void AddVehicleLooks(vehicle::Drovik_CarController& car, engine::SceneObject& body);

/// Low and high beams that light the road, which costs while they are on.
void AddHeadlightBeams(engine::SceneObject& body);

/// Smoke and flames from the pipes of the exhaust that the body shows. Needs AddVehicleKit's holder
/// of add-ons.
void AddKitExhausts(vehicle::Drovik_CarController& car, engine::SceneObject& body);

} // namespace content
