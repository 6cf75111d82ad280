#pragma once

namespace content {

/// The game's home: the current project's car on its endless road, and the idle screen over it.
void BuildIdleScene();

} // namespace content
