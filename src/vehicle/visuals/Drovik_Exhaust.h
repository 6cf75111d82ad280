#pragma once

#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Random.h"
#include "vehicle/Drovik_Component.h"

namespace vehicle {

/// One tail pipe, beside the particle system of its smoke. It smokes at low speed, and burns under
/// nitrous or for a moment after the throttle is lifted.
class Drovik_Exhaust final : public Drovik_Component {
public:
    bool flameOnCutOff = false;

    // All three are optional.
    engine::Handle<engine::ParticleSystem> flame;
    engine::Handle<engine::Light> flameLight;
    engine::Handle<engine::LensFlare> lensFlare;

    float flareBrightness = 1;
    engine::Color flameColor{1, 0, 0, 1};
    engine::Color boostFlameColor{0, 0, 1, 1};

    // The smoke, with the throttle closed and open.
    float minEmission = 5;
    float maxEmission = 20;
    float minSize = 1;
    float maxSize = 4;
    float minSpeed = 0.1F;
    float maxSpeed = 1;

    /// The flame is burning.
    bool popping = false;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override { popping = false; }

    void Smoke();
    void Flame();

    engine::Handle<engine::ParticleSystem> _particle;

    /// Seconds that it has burnt since the throttle was last open.
    float _flameTime = 0;
    engine::Chance _flicker;
};

} // namespace vehicle
