#pragma once

#include "engine/scene/Component.h"
#include "game/config/LevelConfigLoader.h"

namespace game {

/// Gives its scene the current project's sky and fog.
class LightingCustomizer final : public engine::Component {
public:
    void Construct(LevelConfigLoader& configLoader) { _configLoader = &configLoader; }

private:
    void OnFirstFrame() override;

    LevelConfigLoader* _configLoader = nullptr;
};

} // namespace game
