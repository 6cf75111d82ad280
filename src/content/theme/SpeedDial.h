#pragma once

#include "content/theme/Meters.h"

namespace content {

struct SpeedDialView {
    /// Lights the segments. Its object is the whole dial.
    engine::Slider& slider;
    engine::Text& speed;
    engine::Text& gear;
};

/// The car's speedometer, for a spot of GAUGE_SIZE.
SpeedDialView AddSpeedDial(SceneObject& parent, std::string name, const Spot& spot);

} // namespace content
