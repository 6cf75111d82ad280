#pragma once

#include <vector>

#include "core/library/Singleton.h"
#include "engine/audio/AudioClip.h"

namespace engine {
class AudioSource;
}

namespace highway {

/// The music of the highway's own scenes: one track of the showroom's list in the main menu, and
/// one of the other list anywhere else. The first one outlives its scene; later ones go at once.
class Vexar_SoundtrackManager final : public core::PersistentSingleton<Vexar_SoundtrackManager> {
public:
    /// The source on its object, or else one that is made on first use.
    engine::AudioSource& SoundtrackSource();

    void SetMusicVolume(float newVolume);
    void PlayClip(const engine::AudioClip& newClip);
    void Stop();

    std::vector<engine::AudioClip> showroomSoundtracks;
    std::vector<engine::AudioClip> gameplaySoundtracks;
    /// Plays on while the listener is paused.
    bool ignorePause = false;
    float maximumVolume = 1;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    void Vexar_Events_OnAudioChanged();

    engine::Handle<engine::AudioSource> _soundtrackSource;
};

} // namespace highway
