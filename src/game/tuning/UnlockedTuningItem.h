#pragma once

#include <string>

#include <boost/describe/class.hpp>

namespace game {

/// A variant of a tuning slot that the player owns.
struct UnlockedTuningItem {
    std::string slotId;
    std::string attachmentId;

    /// Not yet looked at in the garage.
    bool IsNewUnlocked = true;

    /// The same variant, whether or not it has been looked at.
    bool operator==(const UnlockedTuningItem& other) const {
        return slotId == other.slotId && attachmentId == other.attachmentId;
    }
};
BOOST_DESCRIBE_STRUCT(UnlockedTuningItem, (), (slotId, attachmentId, IsNewUnlocked))

} // namespace game
