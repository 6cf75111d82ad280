#pragma once

#include "engine/render/ParticleSystem.h"

namespace highway {

class Vexar_Player;

/// Lets the particle system on its object emit while the player's car above it is badly damaged.
class Vexar_EngineSmoke final : public engine::Component {
private:
    void OnFirstFrame() override;
    void OnFrame() override;

    engine::Handle<Vexar_Player> _playerHandler;
    engine::Handle<engine::ParticleSystem> _particles;
};

} // namespace highway
