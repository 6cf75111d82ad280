#pragma once

namespace demos {

/// The vehicle kit's yard, and the smaller scenes that its menu leads to.
void SetUpVehicleDemo();

} // namespace demos
