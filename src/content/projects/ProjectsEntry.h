#pragma once

#include "content/idle/IdleHud.h"

namespace content {

/// Puts the projects button on the idle HUD, and the next project's offer with its tutorial.
void AddProjectsEntry(const IdleHud& hud);

} // namespace content
