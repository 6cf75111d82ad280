/*
 * Times an effect's return to its pool, starting afresh whenever the object is enabled.
 */
#include "ui/pool/PoolableParticle.h"

#include "engine/async/Wait.h"
#include "engine/render/ParticleSystem.h"

namespace ui {

void PoolableParticle::OnCreate() {
    for (const auto* system : Object().GetAllInChildren<engine::ParticleSystem>()) {
        // Systems of 2 s after 0.5 s and 1 s after 3 s give 4 s.
        _maxDuration = std::max(_maxDuration, system->duration + system->startDelay);
    }
}

void PoolableParticle::OnEnable() {
    if (isCustomDuration) {
        _maxDuration = duration;
    }

    _release = engine::CallAfter(this, _maxDuration, [this] { Release(); });
}

} // namespace ui
