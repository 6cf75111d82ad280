#pragma once

#include <string_view>

namespace highway {

/// The version of the highway world, which is counted apart from the game's.
struct Vexar_Version {
    static constexpr std::string_view version = "1.16";
};

} // namespace highway
