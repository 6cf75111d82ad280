#pragma once

namespace content {

/// "Slot": the reels, and the stage that the new project's car drives onto.
void BuildSlotScene();

} // namespace content
