#pragma once

#include <string>
#include <string_view>

#include "engine/assets/EnumNames.h"
#include "engine/math/Color.h"

namespace core::StringHelper {

/// "FF8000": no alpha and no "#".
[[nodiscard]] std::string GetHexColor(engine::Color color);

/// Puts `intervalFiller` before every capital but a leading one: "LightImpact" to "Light Impact".
[[nodiscard]] std::string GetFormattedString(std::string_view name,
                                             std::string_view intervalFiller);

template <engine::DescribedEnum E>
[[nodiscard]] std::string GetFormattedString(E name, std::string_view intervalFiller) {
    return GetFormattedString(engine::EnumName(name), intervalFiller);
}

} // namespace core::StringHelper
