#pragma once

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/scene/Random.h"
#include "vehicle/Drovik_Component.h"
#include "vehicle/audio/VehicleSounds.h"

namespace engine {
struct Collision;
}

namespace vehicle {

/// Makes a vehicle's state heard. A source is made when its sound is first needed, below the
/// vehicle's "All Audio Sources", and is silent while this part is disabled.
class Drovik_Audio final : public Drovik_Component, public AudioSpec {
public:
    explicit Drovik_Audio(const AudioSpec& spec = {}) : AudioSpec(spec) {}

    void DeflateWheel();
    void InflateWheel();

    /// For good: for a vehicle whose engine is voiced by something else.
    void DisableEngineSounds();

    std::string audioMixer = engine::Audio::MASTER;

private:
    using Source = engine::Handle<engine::AudioSource>;

    struct EngineLayer {
        Source on;
        Source off;
    };

    void Register(Drovik_CarController& root) override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;

    void Engine();
    void Turbo();
    void Gearbox();
    void Brakes();
    void FlatTyre();
    void Exhaust();
    void Wind();
    void Crash(const engine::Collision& collision);

    /// Keeps a loop going at `volume`, silently while that is 0. It is made when first heard.
    void Hold(Source& source, const char* name, const SoundPlacement& placement,
              const engine::AudioClip& clip, float volume, float pitch = 1);

    /// The same at a share of the sound's own volume.
    void Hold(Source& source, const char* name, const VehicleSound& sound, float share,
              float pitch = 1);

    /// Plays the sound once on a source that then destroys itself. Null when nothing plays.
    engine::AudioSource* PlayOnce(const char* name, const VehicleSound& sound, float share = 1);

    [[nodiscard]] engine::AudioClip AnyClipOf(const VehicleSound& sound);

    std::vector<EngineLayer> _layers;
    Source _start;
    Source _turbo;
    Source _blowOff;
    Source _reverse;
    Source _brake;
    Source _flat;
    Source _nos;
    Source _pops;
    Source _wind;
    std::vector<Source> _allAudioSources;

    int _lastGear = 0;

    /// Its own, so that which clip is heard never changes the game.
    engine::Chance _chance;
};

} // namespace vehicle
