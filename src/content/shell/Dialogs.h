#pragma once

#include "engine/scene/SceneObject.h"

namespace content {

/// The mechanic and her speech bubble at the foot of the screen, under the reels.
void BuildLowBubble(engine::SceneObject& root);

/// The same in the middle, clear of the HUD's buttons. Its y counts from the foot of the screen.
void BuildHighBubble(engine::SceneObject& root);

/// Gives the scene its ui::IDialogTutorialSystem, with the lines of assets/config/dialogs.json.
void AddDialogSystem();

} // namespace content
