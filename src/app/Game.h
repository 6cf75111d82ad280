#pragma once

#include "engine/app/Application.h"

namespace app {

/// The game: its templates, its project-wide services and its five scenes.
[[nodiscard]] engine::Program Game();

} // namespace app
