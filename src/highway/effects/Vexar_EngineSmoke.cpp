/*
 * Compares the player's damage with a threshold each frame, so the smoke also stops if the damage
 * falls again.
 */
#include "highway/effects/Vexar_EngineSmoke.h"

#include "highway/player/Vexar_Player.h"

namespace highway {
namespace {

constexpr float SMOKING_DAMAGE = 60;

} // namespace

void Vexar_EngineSmoke::OnFirstFrame() {
    _playerHandler = Object().GetInParent<Vexar_Player>();
    _particles = Object().Get<engine::ParticleSystem>();
}

void Vexar_EngineSmoke::OnFrame() {
    if (_playerHandler && _particles) {
        // Damage of exactly 60 already smokes.
        _particles->emissionEnabled = _playerHandler->damage >= SMOKING_DAMAGE;
    }
}

} // namespace highway
