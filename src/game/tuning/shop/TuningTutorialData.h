#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "core/save/ISavable.h"

namespace game {

struct TuningTutorialData : core::ISavable {
    static constexpr std::string_view STORE_KEY = "_Project.Tuning.TuningTutorialData";

    /// Set by the first purchase; the rest of the tutorial is not repeated.
    bool IsCompleted = false;
};
BOOST_DESCRIBE_STRUCT(TuningTutorialData, (), (IsCompleted))

} // namespace game
