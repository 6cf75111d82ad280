#pragma once

#include "engine/audio/AudioSource.h"

namespace core {

/// The two flat sources that the sound service plays on.
class AudioProvider final : public engine::Component {
public:
    /// Adds a provider to `object`, with both sources leading into the mixer's master group.
    static AudioProvider& AddTo(engine::SceneObject& object);

    engine::Handle<engine::AudioSource> sfxSource;
    engine::Handle<engine::AudioSource> musicSource;
};

} // namespace core
