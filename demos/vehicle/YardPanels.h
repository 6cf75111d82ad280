#pragma once

#include "engine/scene/SceneObject.h"

// The dashboard's panels. Each is returned by the object that shows and hides it.
namespace demos {

/// See-through, to be read while driving.
engine::SceneObject& AddTelemetryPanel(engine::SceneObject& dashboard);

engine::SceneObject& AddSettingsPanel(engine::SceneObject& dashboard);
engine::SceneObject& AddKeysPanel(engine::SceneObject& dashboard);

} // namespace demos
