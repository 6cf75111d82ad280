/*
 * Restarts the particle systems of the exhaust that is active on the car, and adds a shot sound to
 * the fire.
 */
#include "game/idle/ExhaustAccelerationEffects.h"

#include "core/audio/SoundKeys.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace game {
namespace {

void Restart(const Exhaust::Effects& effects) {
    for (const auto& effect : effects) {
        // Stopped first, so that an effect still running from the last call starts afresh.
        effect->Stop();
        effect->Play();
    }
}

} // namespace

void Exhaust::PlaySmoke() const {
    Restart(smokeEffects);
}

void Exhaust::PlayFire() const {
    Restart(fireEffects);
}

void ExhaustAccelerationEffects::PlayCurrentExhaustSmoke() const {
    if (const Exhaust* exhaust = CurrentExhaust()) {
        exhaust->PlaySmoke();
    }
}

void ExhaustAccelerationEffects::PlayCurrentExhaustFire() const {
    if (const Exhaust* exhaust = CurrentExhaust()) {
        exhaust->PlayFire();
    }
    // Needs Construct to have run, as the pointer starts out null.
    _audioService->PlaySound(core::SoundKeys::EXHAUST_SHOT);
}

const Exhaust* ExhaustAccelerationEffects::CurrentExhaust() const {
    // The first active entry wins, so list order decides if several are active. Null means none
    // is.
    for (const auto& exhaust : exhausts) {
        if (exhaust->Object().IsActive()) {
            return exhaust.Get();
        }
    }
    return nullptr;
}

} // namespace game
