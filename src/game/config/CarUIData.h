#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/ui/Sprite.h"

namespace game {

/// The picture of each project's car and the name of its location, in project order.
struct CarUIData {
    static constexpr const char* FILE = "car_ui";

    std::vector<engine::Sprite> carSprites;
    std::vector<std::string> locations;
};
BOOST_DESCRIBE_STRUCT(CarUIData, (), (carSprites, locations))

} // namespace game
