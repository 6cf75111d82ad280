/*
 * Plays sounds and music by id on the provider's two sources and applies the player's settings to
 * them. A key passes the on/off setting first, then the lookup in the collection, and only then
 * reaches a source. The setters change the saved record, apply it to the source and save.
 * Construct must run before the settings are used, because it sets the pointer that they are read
 * through.
 */
#include "core/audio/AudioService.h"

#include "engine/assets/Config.h"
#include "engine/audio/Audio.h"
#include "engine/log/Log.h"
#include "engine/scene/Random.h"

namespace core {
namespace {

constexpr float FULL_VOLUME = 100;

/// -80 dB, at which the mixer is silent.
constexpr float QUIETEST_GAIN = 0.0001F;

/// The sounds are made and mixed with room to spare for the loudest moments. This brings the game
/// up to where phone games are heard, near -18 LUFS while the car drives at speed; the output's
/// limiter takes care of a crash over a roaring engine.
constexpr float OUTPUT_LEVEL_DECIBELS = 9;

float GetCalculatedVolume(float volume) {
    return volume / FULL_VOLUME;
}

void SetMasterVolume(float value) {
    // Turns a linear gain into decibels: 1 gives 0 dB and 0.5 about -6 dB. The lower clamp keeps 0
    // out of the logarithm, which would give minus infinity.
    const float decibels = 20 * std::log10(engine::Clamp(value, QUIETEST_GAIN, 1));
    engine::PerRun<engine::Audio>().SetGroupLevel(engine::Audio::MASTER, decibels);
}

} // namespace

AudioService::AudioService(AudioProvider& audioProvider)
    : _audioProvider(audioProvider), _collection(engine::LoadConfig<AudioCollection>("sounds")) {
    engine::PerRun<engine::Audio>().SetOutputLevel(OUTPUT_LEVEL_DECIBELS);
}

void AudioService::Construct(ISaveService& saveService) {
    _saveService = saveService;
    // Has to come before the volumes below, which are read through this pointer.
    _audioSaveData = &saveService.GetData<AudioSavable>();

    _audioProvider->sfxSource->volume = GetCalculatedVolume(SoundVolume());
    _audioProvider->musicSource->volume = GetCalculatedVolume(MusicVolume());
}

void AudioService::OnFirstFrame() {
    SetMasterVolume(GetCalculatedVolume(SoundVolume()));
}

void AudioService::ChangeSoundState(bool state) {
    Settings().IsSoundOn = state;
    _audioProvider->sfxSource->mute = !state;
    Save();
}

void AudioService::ChangeMusicState(bool state) {
    Settings().IsMusicOn = state;
    // Only mutes the source: the track is not stopped, and switching music on does not start one.
    _audioProvider->musicSource->mute = !state;
    Save();
}

void AudioService::PlaySound(std::string_view key) {
    // With sound off the lookup is skipped too, so an unknown key is logged only while sound is
    // on.
    if (const SoundMapping* mapping = IsSoundOn() ? FindMapping(key) : nullptr) {
        Play(*mapping);
    }
}

void AudioService::PlayMusic(std::string_view key) {
    // An unknown key, or music being off, leaves the current track as it is.
    if (const SoundMapping* mapping = IsMusicOn() ? FindMapping(key) : nullptr) {
        StopMusic();
        _audioProvider->musicSource->clip = mapping->Clip;
        _audioProvider->musicSource->Play();
    }
}

void AudioService::ChangeSoundVolume(float volume) {
    Settings().SoundVolume = engine::Clamp(volume, 0, FULL_VOLUME);
    _audioProvider->sfxSource->volume = GetCalculatedVolume(SoundVolume());
    // The music source feeds the master group as well, so this setting lowers music too. At 50 the
    // group goes to about -6 dB.
    SetMasterVolume(GetCalculatedVolume(SoundVolume()));
    Save();
}

void AudioService::ChangeMusicVolume(float volume) {
    Settings().MusicVolume = engine::Clamp(volume, 0, FULL_VOLUME);
    _audioProvider->musicSource->volume = GetCalculatedVolume(MusicVolume());
    Save();
}

void AudioService::StopMusic() {
    _audioProvider->musicSource->Stop();
}

const SoundMapping* AudioService::FindMapping(std::string_view key) const {
    const SoundMapping* mapping = _collection.GetMappingByKey(key);
    if (mapping == nullptr) {
        engine::LogWarning("Audio clip is null");
    }
    return mapping;
}

void AudioService::Play(const SoundMapping& mapping) {
    const float spread = mapping.pitchRandomisation;
    // A spread of 0.1 gives a pitch between 0.9 and 1.1. All effects share this source, so the
    // pitch is set anew for each.
    _audioProvider->sfxSource->pitch = 1 + engine::Random().Range(-spread, spread);
    _audioProvider->sfxSource->PlayOneShot(mapping.Clip);
}

void AudioService::Save() {
    _saveService->SaveData(*_audioSaveData);
}

} // namespace core
