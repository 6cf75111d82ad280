#pragma once

#include <string_view>
#include <vector>

#include "core/save/SavableData.h"

namespace game {

struct MilesData {
    /// Refuses numbers that no drive leads to, with which no milestone would ever come.
    void AfterRead() const;

    /// Miles driven in idle mode, over all cars.
    float distance = 0;

    /// `distance` when the last milestone was passed.
    float latestClaimedOnDistance = 0;

    /// Milestones passed since the chest rows last started over; selects the row.
    int latestClaimedBoxes = 0;

    /// All milestones ever passed.
    int claimedBoxes = 0;

    /// The `distance` of each of the next two milestones.
    std::vector<float> upcomingChests;
};
BOOST_DESCRIBE_STRUCT(MilesData, (),
                      (distance, latestClaimedOnDistance, latestClaimedBoxes, claimedBoxes,
                       upcomingChests))

class MilesSavable final : public core::SavableData<MilesData> {
public:
    static constexpr std::string_view STORE_KEY = "_Project.IdleFeatures.Economy.Data.MilesSavable";

    void NotifyBoxClaimed() const { OnClaimed.Invoke(); }
    void NotifyFullClearUp() const { OnForcedClearUp.Invoke(); }

    /// A milestone was passed.
    engine::Event<> OnClaimed;

    /// The distance was set back to zero.
    engine::Event<> OnForcedClearUp;
};

} // namespace game
