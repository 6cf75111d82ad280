#include "vehicle/input/Drovik_MobileInputs.h"

#include "vehicle/ui/Drovik_UIController.h"

namespace vehicle {

void Drovik_MobileInputs::OnFrame() {
    const auto travel = [](const Pedal& pedal) { return pedal ? pedal->input : 0; };

    // One thumb cannot hold both, so the nitrous opens the throttle too.
    nosInput = travel(nos);
    throttleInput = std::max(travel(throttle), nosInput);
    brakeInput = travel(brake);
    steerInput = travel(right) - travel(left);
    ebrakeInput = travel(ebrake);
}

} // namespace vehicle
