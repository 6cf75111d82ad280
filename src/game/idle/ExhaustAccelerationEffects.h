#pragma once

#include <vector>

#include "core/audio/IAudioService.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// The smoke and the fire of one exhaust part, with a system of each for every pipe.
class Exhaust final : public engine::Component {
public:
    using Effects = std::vector<engine::Handle<engine::ParticleSystem>>;

    void PlaySmoke() const;
    void PlayFire() const;

    Effects smokeEffects;
    Effects fireEffects;
};

/// Plays the effects of whichever exhaust the car is showing.
class ExhaustAccelerationEffects final : public engine::Component {
public:
    void Construct(core::IAudioService& audioService) { _audioService = &audioService; }

    void PlayCurrentExhaustSmoke() const;

    /// The bang is heard even when no exhaust is showing.
    void PlayCurrentExhaustFire() const;

    std::vector<engine::Handle<Exhaust>> exhausts;

private:
    [[nodiscard]] const Exhaust* CurrentExhaust() const;

    core::IAudioService* _audioService = nullptr;
};

} // namespace game
