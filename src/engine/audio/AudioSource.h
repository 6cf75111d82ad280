#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Audio;
struct VoiceMix;

/// Plays clips from its object's place. Its fields may change at any time and apply to all that it
/// is playing. Sound ignores the time scale, and stops when the source is disabled.
class AudioSource final : public Component {
public:
    /// Starts `clip` from its beginning.
    void Play();

    /// Plays a clip once, over whatever else is playing.
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);
    void Stop();

    [[nodiscard]] bool IsPlaying() const { return !_voices.empty(); }

    AudioClip clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;

    /// Holds its clips where they are; they still count as playing.
    bool isPaused = false;

    /// Audio::MASTER or any other name; a source in no group bypasses the mixer.
    std::string mixerGroup;

    /// 0 is flat, 1 positional.
    float spatialBlend = 0;

    /// Full volume within `minDistance`, halved with each doubling up to `maxDistance`.
    float minDistance = 1;
    float maxDistance = 500;
    float dopplerLevel = 1;

    /// In hertz.
    std::optional<float> lowPassCutoff;
    std::optional<float> highPassCutoff;

    bool ignoreListenerPause = false;
    bool ignoreListenerVolume = false;

private:
    friend class Audio;

    struct Voice {
        AudioClip clip;
        float length = 0;
        bool isOneShot = false;
        float volumeScale = 1;
        float secondsPlayed = 0;
        std::optional<unsigned> channel;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void Start(Voice voice);
    void Mix(Audio& audio);
    [[nodiscard]] VoiceMix CurrentMix(const Audio& audio);
    void FollowDistance(float distance);
    static void Output(Voice& voice, const VoiceMix& mix);
    static void Silence(Voice& voice);

    std::vector<Voice> _voices;
    std::optional<float> _lastDistance;
    float _recedingSpeed = 0;
};

} // namespace engine
