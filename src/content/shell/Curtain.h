#pragma once

#include "core/scenes/CurtainService.h"

namespace content {

/// The open road that fills the window at boot and behind the curtain.
void AddLandscape(engine::SceneObject& screen);

/// The loading screen. It starts closed.
core::CurtainService& BuildCurtain(engine::SceneObject& root);

} // namespace content
