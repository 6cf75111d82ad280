/*
 * Declares the builder that fills a root with the sound and haptics settings.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace content {

void BuildSettingsPopup(engine::SceneObject& root);

} // namespace content
