#pragma once

#include <string>
#include <vector>

#include "engine/app/Application.h"

/// Scenes that run what the game never opens.
namespace demos {

[[nodiscard]] std::vector<std::string> Names();

/// Throws for a name that is not one of Names().
[[nodiscard]] engine::Program Named(const std::string& name);

} // namespace demos
