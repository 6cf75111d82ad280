#pragma once

#include "engine/scene/Event.h"

namespace vehicle {

/// The torque that one stage of the drivetrain hands to the next, once a physics step.
struct Drovik_Output {
    float NM = 0;
};

/// The vehicle's template wires these: engine to clutch, to gearbox, to differential.
using Drovik_Event_Output = engine::Event<Drovik_Output>;

} // namespace vehicle
