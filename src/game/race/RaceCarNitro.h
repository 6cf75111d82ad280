#pragma once

#include "engine/scene/Component.h"
#include "game/race/NitroService.h"

namespace game {

/// Shows the car's flame while nitro burns. Outside a race it does nothing.
class RaceCarNitro final : public engine::Component {
public:
    void Construct(NitroService* nitroService);

    engine::Handle<engine::SceneObject> fireEffect;
};

} // namespace game
