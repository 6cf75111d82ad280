#pragma once

#include <string>

#include "engine/audio/AudioSource.h"

namespace highway {

/// Makes the sound sources of the highway's cars.
struct Vexar_CreateAudioSource {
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

    // Frequencies are in hertz. A null source is left alone.
    static void NewHighPassFilter(engine::AudioSource* source, float frequency);
    static void NewLowPassFilter(engine::AudioSource* source, float frequency);
};

} // namespace highway
