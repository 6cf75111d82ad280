/*
 * Holds the saved haptics setting, which starts out enabled, and names the key for its store.
 */
#pragma once

#include "core/save/SavableData.h"

namespace core {

struct HapticsSavableData {
    bool IsHapticsEnabled = true;
};
BOOST_DESCRIBE_STRUCT(HapticsSavableData, (), (IsHapticsEnabled))

struct HapticsSavable : SavableData<HapticsSavableData> {
    static constexpr std::string_view STORE_KEY =
        "Quorvel.Infrastructure.Services.Vibrations.HapticsSavable";
};

} // namespace core
