/*
 * Plays each clip on an audio source of its own, on a child object, and files it under a new code.
 * The other methods find the playback by that code. Sources whose clip has ended stay until the
 * next Play clears them away.
 */
#include "retired/template/SoundManager.h"

namespace retired {

void SoundManager::StopPlayingClip(int audioCode) {
    // extract() takes the entry out of the map and gives an empty handle for an unknown code.
    if (const auto playback = _sourceMedia.extract(audioCode)) {
        playback.mapped().Source->Stop();
        playback.mapped().Source->Object().Destroy();
    }
}

bool SoundManager::IsClipPlaying(int audioCode) const {
    const auto playback = _sourceMedia.find(audioCode);
    // A paused clip counts as not playing here, though DropEndedSounds looks at IsPlaying() alone.
    return playback != _sourceMedia.end() && playback->second.Source->IsPlaying() &&
           !playback->second.Source->isPaused;
}

int SoundManager::Play(const engine::AudioClip& clip, float volume, bool isMusic) {
    DropEndedSounds();

    auto& source = Object().AddChild(clip.Name()).Add<engine::AudioSource>();
    source.clip = clip;
    source.loop = isMusic;

    const int audioCode = ++_audioCodeIndex;
    _sourceMedia[audioCode] = {source, engine::Clamp01(volume), isMusic};
    ApplyVolume(_sourceMedia[audioCode]);
    source.Play();
    return audioCode;
}

void SoundManager::DropEndedSounds() {
    // Loops over a copy, because StopPlayingClip erases from the map itself.
    for (const auto& [audioCode, playback] : std::map(_sourceMedia)) {
        if (!playback.Source->IsPlaying()) {
            StopPlayingClip(audioCode);
        }
    }
}

void SoundManager::SetPaused(int audioCode, bool isPaused) {
    if (const auto playback = _sourceMedia.find(audioCode); playback != _sourceMedia.end()) {
        playback->second.Source->isPaused = isPaused;
    }
}

void SoundManager::Switch(core::SavableValue<bool>& setting, bool isOn) {
    setting.SetValue(isOn);
    for (const auto& [audioCode, playback] : _sourceMedia) {
        ApplyVolume(playback);
    }
}

void SoundManager::ApplyVolume(const AudioSourceData& playback) const {
    const bool isOn = playback.IsMusic ? MusicEnable() : SoundEnable();
    // The requested volume is kept apart, so a clip asked for at 0.6 goes to 0 when switched off
    // and returns to 0.6.
    playback.Source->volume = isOn ? playback.RequestedVolume : 0;
}

} // namespace retired
