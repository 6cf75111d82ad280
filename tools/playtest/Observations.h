#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"

/// What a player sees of the running game besides its controls and texts.
namespace playtest {

struct CarReading {
    /// In km/h.
    float speed = 0;
    int gear = 0;
    engine::Vec3 position;

    /// Metres to the nearest lane's line; 0 where there are no lanes.
    float laneOffset = 0;
};

[[nodiscard]] std::string Scene();

/// The loading curtain's opacity.
[[nodiscard]] float Curtain();

/// The ids of the popups that are showing, the lowest first.
[[nodiscard]] std::vector<std::string> Popups();

[[nodiscard]] std::optional<CarReading> Car();

} // namespace playtest
