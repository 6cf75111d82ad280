#pragma once

#include "engine/scene/SceneObject.h"

namespace content {

/// The popup "ProjectsPanelPopup": a card for each project.
void BuildProjectsPopup(engine::SceneObject& root);

} // namespace content
