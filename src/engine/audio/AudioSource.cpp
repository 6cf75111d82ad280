/*
 * Keeps a list of voices, one per clip being played, and brings them up to date each time Audio
 * calls Mix. A voice's own clock decides where it is and when it ends, with or without a device;
 * the channel only makes it heard. A voice can therefore lose its channel and later take a new one
 * at the right place.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr float SPEED_OF_SOUND = 343;
constexpr float MIN_PITCH = 0.01F;

/// In m/s. Anything faster is a camera cut or a respawn, which must not bend the pitch.
constexpr float MAX_DOPPLER_SPEED = 150;
constexpr float DOPPLER_RESPONSE = 10;

} // namespace

void AudioSource::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

void AudioSource::Play() {
    // At most one voice is not a one-shot, since Play removes it before adding another. It is
    // silenced even if the new clip then fails to start.
    const auto previous = std::ranges::find(_voices, false, &Voice::isOneShot);
    if (previous != _voices.end()) {
        Silence(*previous);
        _voices.erase(previous);
    }

    Start({.clip = clip});
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    Start({.clip = oneShot, .isOneShot = true, .volumeScale = volumeScale});
}

void AudioSource::Stop() {
    for (Voice& voice : _voices) {
        Silence(voice);
    }
    _voices.clear();
    _lastDistance.reset();
}

void AudioSource::Start(Voice voice) {
    voice.length = voice.clip.Length();
    if (voice.length <= 0 || !IsEnabled() || !Object().IsActive()) {
        return;
    }

    _voices.push_back(std::move(voice));

    auto& playing = PerRun<Audio>()._playing;
    // Audio must hold a source only once, or its voices would be mixed and advanced twice a frame.
    if (std::ranges::find(playing, this, &Handle<AudioSource>::Get) == playing.end()) {
        playing.emplace_back(this);
    }
}

void AudioSource::Mix(Audio& audio) {
    if (isPaused || ((audio.listenerPaused || Time::IsFrozen()) && !ignoreListenerPause)) {
        // Channels are given up, but `secondsPlayed` stands still, so Output later starts each
        // voice again where it stopped.
        std::ranges::for_each(_voices, Silence);
        return;
    }

    const VoiceMix sourceMix = audio._device != nullptr ? CurrentMix(audio) : VoiceMix();
    for (Voice& voice : _voices) {
        VoiceMix mix = sourceMix;
        mix.gain *= voice.volumeScale;
        mix.loops = loop && !voice.isOneShot;
        Output(voice, mix);

        // At pitch 2, half a second of wall time uses up one second of the clip. A negative pitch
        // holds the voice in place.
        voice.secondsPlayed += Time::Delta(Clock::Wall) * std::max(pitch, 0.0F);
        if (mix.loops) {
            voice.secondsPlayed = Repeat(voice.secondsPlayed, voice.length);
        } else if (voice.secondsPlayed >= voice.length && voice.channel) {
            // From here the device owns the channel. The voice is erased below, so Stop no longer
            // reaches this tail.
            audio._device->Finish(*voice.channel);
        }
    }

    std::erase_if(_voices, [](const Voice& voice) { return voice.secondsPlayed >= voice.length; });
}

VoiceMix AudioSource::CurrentMix(const Audio& audio) {
    VoiceMix mix{.lowPassCutoff = lowPassCutoff, .highPassCutoff = highPassCutoff};
    mix.gain = mute ? 0 : Clamp01(volume) * audio.GroupGain(mixerGroup);
    mix.gain *= ignoreListenerVolume ? 1 : Clamp01(audio.listenerVolume);
    mix.pitch = std::max(pitch, MIN_PITCH);

    const Camera* listener = Camera::Main();
    if (spatialBlend <= 0 || listener == nullptr) {
        return mix;
    }

    const Vec3 offset = Object().Position() - listener->Object().Position();
    const float distance = glm::length(offset);
    FollowDistance(distance);

    const float heardFrom = std::min(distance, maxDistance);
    // Moving away at 34.3 m/s gives 343 / 377.3, a pitch of 0.91; coming closer at that speed
    // gives 1.11.
    const float doppler =
        SPEED_OF_SOUND / (SPEED_OF_SOUND + _recedingSpeed * Clamp01(dopplerLevel));
    // With a `minDistance` of 1, a source 4 away has a gain of 0.25, or 0.625 at a blend of one
    // half. Past `maxDistance` it gets no quieter.
    mix.gain *= Lerp(1, heardFrom > minDistance ? minDistance / heardFrom : 1, spatialBlend);
    mix.pitch *= Lerp(1, doppler, spatialBlend);
    mix.direction = Normalized(listener->Object().InverseTransformDirection(offset));
    return mix;
}

void AudioSource::FollowDistance(float distance) {
    const float elapsed = Time::Delta(Clock::Wall);
    if (!_lastDistance) {
        _recedingSpeed = 0;
    } else if (std::abs(distance - *_lastDistance) < MAX_DOPPLER_SPEED * elapsed) {
        const float speed = (distance - *_lastDistance) / elapsed;
        _recedingSpeed = Lerp(_recedingSpeed, speed, DOPPLER_RESPONSE * elapsed);
    }
    _lastDistance = distance;
}

void AudioSource::Output(Voice& voice, const VoiceMix& mix) {
    AudioDevice* device = PerRun<Audio>()._device.get();
    if (voice.channel) {
        device->Adjust(*voice.channel, mix);
    } else if (device != nullptr) {
        // Also reached after a pause or when no channel was free, so each Mix tries again from the
        // current position.
        voice.channel = device->Start(voice.clip.Name(), voice.secondsPlayed, mix);
    }
}

void AudioSource::Silence(Voice& voice) {
    if (voice.channel) {
        PerRun<Audio>()._device->Stop(*voice.channel);
        voice.channel.reset();
    }
}

} // namespace engine
