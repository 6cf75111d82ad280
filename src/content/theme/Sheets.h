#pragma once

#include "content/theme/Buttons.h"

namespace content {

// For screens that leave the car in view: a panel below it and a way back above.

/// A panel along the bottom of the screen that runs on past the window's edge.
SceneObject& AddBottomSheet(SceneObject& parent, std::string name, float height);

/// An arrow in the top left corner.
ButtonView AddBackButton(SceneObject& parent, std::string name);

} // namespace content
