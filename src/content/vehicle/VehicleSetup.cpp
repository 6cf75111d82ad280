/*
 * Serves the standard car's numbers from the "vehicle/car" config.
 */
#include "content/vehicle/VehicleSetup.h"

#include "engine/assets/Config.h"

namespace content {

const VehicleSetup& VehicleSetup::Standard() {
    return engine::LoadConfig<VehicleSetup>("vehicle/car");
}

} // namespace content
