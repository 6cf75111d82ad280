#pragma once

#include <string>

#include "engine/audio/AudioSource.h"

namespace vehicle {

/// Makes the sound sources of vehicles.
struct Drovik_AudioSource {
    struct Options {
        /// A mixer group; none when empty.
        std::string audioMixer{};
        std::string audioName{};

        /// The sound is flat when both are 0.
        float minDistance = 0;
        float maxDistance = 0;
        float volume = 1;
        engine::AudioClip audioClip{};
        bool loop = false;
        bool playNow = false;
        bool destroyAfterFinished = false;
    };

    /// On a new object below the child "All Audio Sources" of `owner`.
    static engine::AudioSource& NewAudioSource(engine::SceneObject& owner, const Options& options);

    /// Keeps a looping source playing `clip` at `volume`, silent or not, so that it never starts
    /// over when it swells again. It starts from the beginning of a clip that it was not playing.
    static void Sustain(engine::AudioSource& source, const engine::AudioClip& clip, float volume);

    // Frequencies are in hertz. A null source is left alone.
    static void NewHighPassFilter(engine::AudioSource* source, float frequency);
    static void NewLowPassFilter(engine::AudioSource* source, float frequency);
};

} // namespace vehicle
