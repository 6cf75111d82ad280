#pragma once

#include <boost/describe/class.hpp>

namespace game {

enum class BoosterType { None, Stamina, Speed, Income, SuperCar };

struct BoosterConfig {
    static constexpr const char* FILE = "boosters";

    int staminaDurationSec = 30;
    int speedDurationSec = 30;
    int incomeDurationSec = 30;
    int incomeMultiplier = 2;

    int superCarDurationSec = 30;

    /// The wait for the next free super car.
    int superCarCooldownSec = 30;

    /// Seconds of driving from a fresh fatigue bar.
    float superCarMaxStamina = 13.7F;

    /// The limit of the super car and of the speed booster, km/h.
    float superCarMaxSpeed = 220;

    /// The share by which the super car raises the income.
    float superCarIncome = 0.3F;
};
BOOST_DESCRIBE_STRUCT(BoosterConfig, (),
                      (staminaDurationSec, speedDurationSec, incomeDurationSec, incomeMultiplier,
                       superCarDurationSec, superCarCooldownSec, superCarMaxStamina,
                       superCarMaxSpeed, superCarIncome))

} // namespace game
