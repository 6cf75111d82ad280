#pragma once

namespace demos {

/// The kit's car on a straight road between two fields of dirt, driven with the keys.
void BuildVehicleDemo();

} // namespace demos
