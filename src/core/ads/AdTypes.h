#pragma once

#include <boost/describe/enum.hpp>

// Analytics reports these by name and stores them by number: neither may change.

namespace core {

enum class AdsType { rewarded, interstitial };
BOOST_DESCRIBE_ENUM(AdsType, rewarded, interstitial)

/// The places where a reward is offered for a video.
enum class PlacementType {
    milestone_chest,
    race_win,
    race_lose,
    upgrade_stamina,
    upgrade_power,
    upgrade_income,
    booster_car,
    booster_power,
    booster_stamina,
    booster_income,
    none,
};
BOOST_DESCRIBE_ENUM(PlacementType, milestone_chest, race_win, race_lose, upgrade_stamina,
                    upgrade_power, upgrade_income, booster_car, booster_power, booster_stamina,
                    booster_income, none)

} // namespace core
