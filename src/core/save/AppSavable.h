#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "core/save/ISavable.h"

namespace core {

/// What the boot remembers from one run to the next.
struct AppSavable : ISavable {
    static constexpr std::string_view STORE_KEY = "_Project.Scripts.Infrastructure.Boot.AppSavable";

    bool IsFirstLoad = true;
    bool IsAcceptedGDPR = false;
};
BOOST_DESCRIBE_STRUCT(AppSavable, (), (IsFirstLoad, IsAcceptedGDPR))

} // namespace core
