#pragma once

#include "engine/scene/SceneObject.h"

// The dashboard's panels. Each is returned by the object that shows and hides it.
namespace demos {

/// See-through, to be read while driving.
engine::SceneObject& AddTelemetryPanel(engine::SceneObject& dashboard);

/// The same panel on a canvas of its own, which the kit opens in every scene while its settings
/// ask for telemetry.
void BuildTelemetryWindow(engine::SceneObject& root);

engine::SceneObject& AddSettingsPanel(engine::SceneObject& dashboard);
engine::SceneObject& AddKeysPanel(engine::SceneObject& dashboard);

} // namespace demos
