/*
 * On its first frame, loads the selected project afresh and copies its sky and fog into the
 * current environment.
 */
#include "game/config/LightingCustomizer.h"

#include "engine/render/Environment.h"

namespace game {

void LightingCustomizer::OnFirstFrame() {
    const LevelConfig& config = _configLoader->Load();

    engine::Environment& environment = engine::Environment::Current();
    environment.sky = engine::Sky::Load(config.skybox);
    environment.fogColor = config.fogColor;
}

} // namespace game
