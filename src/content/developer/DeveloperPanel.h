#pragma once

namespace content {

/// Gives a scene that has a player-car service the developer's command panel. Without --developer
/// it adds nothing.
void AddDeveloperPanel();

} // namespace content
