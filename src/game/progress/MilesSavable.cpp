/*
 * Checks a mileage record after reading and throws on a number out of range, rather than clamping
 * it.
 */
#include "game/progress/MilesSavable.h"

#include <stdexcept>

namespace game {

void MilesData::AfterRead() const {
    constexpr double MOST = 1e7;
    // NaN fails both comparisons, so it is refused too.
    const auto isPlausible = [](double number) { return number >= 0 && number <= MOST; };

    if (!isPlausible(distance) || !isPlausible(latestClaimedOnDistance) ||
        !isPlausible(latestClaimedBoxes) || !isPlausible(claimedBoxes) ||
        !std::ranges::all_of(upcomingChests, isPlausible)) {
        throw std::invalid_argument("expected distances and counts from 0 to ten million");
    }
}

} // namespace game
