#pragma once

#include "game/reveal/CarSlotController.h"

namespace content {

/// The show floor with its camera, and the current project's car waiting in the wings.
game::CarSlotController& AddRevealStage();

} // namespace content
