#pragma once

namespace vehicle {
class Drovik_CarController;
}

namespace demos {

/// Shows the car's speed, gear, revolutions and active aids, and lists the keys.
void AddDemoDashboard(vehicle::Drovik_CarController& car);

} // namespace demos
