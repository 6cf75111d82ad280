#pragma once

#include <boost/describe/enum.hpp>

namespace vehicle {

/// How a player steers on a phone. The numbers are stored in the options.
enum class MobileController { TouchScreen = 0, Gyro = 1, SteeringWheel = 2, Joystick = 3 };
BOOST_DESCRIBE_ENUM(MobileController, TouchScreen, Gyro, SteeringWheel, Joystick)

} // namespace vehicle
