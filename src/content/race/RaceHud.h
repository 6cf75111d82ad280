#pragma once

#include "engine/scene/SceneObject.h"

namespace core {
class UiWindow;
}

namespace content {

/// The clock, the progress, the health, the speedometer and the nitro and pause buttons.
core::UiWindow& AddRaceHud(engine::SceneObject& canvas);

} // namespace content
