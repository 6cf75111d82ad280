#pragma once

#include <string>
#include <vector>

#include "core/binding/ConfigAssetGroup.h"
#include "game/chests/LootRarity.h"

namespace game {

/// One race of a project's ladder.
struct RaceLevelConfig final : core::BindableConfigAsset<RaceLevelConfig> {
    /// Binds the row, then fills the two lists from their cells.
    void Parse(const core::SpreadsheetLine& spreadsheetData) override;

    /// Refuses a race that has no starting time or no finish.
    void AfterRead() const;

    /// The sheet's cell for `timeSec`, separated by ";".
    std::string timeSecArray;

    /// The starting time, then what each gate but the finish adds.
    std::vector<float> timeSec;

    /// The sheet's cell for `distance`, separated by ";".
    std::string distanceArray;

    /// Kilometres to each gate from the one before it. The last gate is the finish.
    std::vector<float> distance;

    /// The prize, before the roulette.
    int cash = 0;
    LootRarity chestType = LootRarity::None;

    /// A column of the sheet; a win opens one chest whatever it holds.
    int chestCount = 0;

    /// Below this race rating the player is warned.
    int rating = 0;

    /// The left lane's traffic: 1 drives with the player and -1 is oncoming; km/h.
    int trafficDirection = 0;
    int trafficSpeed = 0;

    /// Kilometres between the cars of each lane.
    float leftTrafficMargin = 0.0F;
    float rightTrafficMargin = 0.0F;
};
BOOST_DESCRIBE_STRUCT(RaceLevelConfig, (core::BindableConfigAsset<RaceLevelConfig>),
                      (timeSecArray, timeSec, distanceArray, distance, cash, chestType, chestCount,
                       rating, trafficDirection, trafficSpeed, leftTrafficMargin,
                       rightTrafficMargin))

/// A project's races in the order in which they are played.
class RaceLevelConfigGroup final : public core::ConfigAssetGroup<RaceLevelConfig> {};

} // namespace game
