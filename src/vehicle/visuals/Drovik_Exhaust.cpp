/*
 * Drives one tail pipe's smoke and flame from the car's state, anew in each frame. The smoke grows
 * with the throttle, while the flame comes from boost or from a short burst after the throttle is
 * lifted. The flame's result is kept in popping, which sets the particles, the light and, through
 * the light's intensity, the lens flare.
 */
#include "vehicle/visuals/Drovik_Exhaust.h"

#include "engine/log/Log.h"
#include "vehicle/Drovik_CarController.h"
#include "vehicle/visuals/FlareView.h"

namespace vehicle {

namespace {

constexpr float MAX_SMOKING_KMH = 20;
constexpr float LIFTED_THROTTLE = 0.25F;
constexpr float MIN_POP_RPM = 5000;
constexpr float MAX_POP_RPM = 5500;
constexpr float MAX_POP_SECONDS = 0.5F;
constexpr float MIN_BOOST_INPUT = 0.75F;
constexpr float FLAME_INTENSITY = 3;
constexpr float DEEPEST_FLICKER = 0.25F;

} // namespace

void Drovik_Exhaust::OnFirstFrame() {
    _particle = Object().Get<engine::ParticleSystem>();
    if (!_particle) {
        engine::LogError(
            "ParticleSystem couldn't found on this exhaust named {}, disabling this gameobject!",
            Name());
        // Smoke() uses _particle without a check, so a pipe without one must not go on to its
        // frames.
        SetEnabled(false);
    }
}

void Drovik_Exhaust::OnFrame() {
    Smoke();
    Flame();
}

void Drovik_Exhaust::Smoke() {
    const Drovik_CarController& car = CarController();
    const auto byThrottle = [&car](float low, float high) {
        // Proportional with a floor, not a blend: for 5 to 20, a throttle of 0.5 gives 10, and 0.1
        // gives 2, which is raised to 5.
        return engine::Clamp(high * car.throttleInput_V, low, high);
    };

    _particle->emissionEnabled = car.engineRunning && car.AbsoluteSpeed() <= MAX_SMOKING_KMH;
    _particle->rate = byThrottle(minEmission, maxEmission);
    _particle->startSpeed = byThrottle(minSpeed, maxSpeed);
    _particle->startSize = byThrottle(minSize, maxSize);
}

void Drovik_Exhaust::Flame() {
    const Drovik_CarController& car = CarController();
    if (car.throttleInput_V >= LIFTED_THROTTLE) {
        _flameTime = 0;
    }

    const bool isBoosting = car.nosInput_V >= MIN_BOOST_INPUT;
    const bool isCutOff = flameOnCutOff && car.throttleInput_V <= LIFTED_THROTTLE &&
                          car.engineRPM >= MIN_POP_RPM && car.engineRPM <= MAX_POP_RPM &&
                          _flameTime <= MAX_POP_SECONDS;
    popping = car.engineRunning && (isBoosting || isCutOff);
    // Only burning time counts, so a lift above 5500 rpm keeps its half second until the engine
    // has slowed into the range.
    _flameTime += popping ? engine::Time::Delta() : 0;

    const engine::Color color = isBoosting ? boostFlameColor : flameColor;
    if (flame) {
        flame->emissionEnabled = popping;
        flame->startColor = color;
    }
    if (flameLight) {
        flameLight->intensity =
            popping ? FLAME_INTENSITY * _flicker.Range(DEEPEST_FLICKER, 1.0F) : 0;
        flameLight->color = color;
    }
    if (flameLight && lensFlare) {
        // Reads the light's intensity, so it has to follow the flicker set above.
        lensFlare->intensity = FlareView(Object()) * flareBrightness / 2 * flameLight->intensity;
        lensFlare->color = color;
    }
}

} // namespace vehicle
