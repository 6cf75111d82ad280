#pragma once

#include <map>

#include "core/library/Singleton.h"
#include "core/save/SavableValue.h"
#include "engine/audio/AudioSource.h"

namespace retired {

/// Plays sounds and music behind two stored switches, and hands out a code for each playback.
/// What is switched off plays on silently.
class SoundManager final : public core::Singleton<SoundManager> {
public:
    [[nodiscard]] bool SoundEnable() const { return _isSoundEnable.Value(); }
    [[nodiscard]] bool MusicEnable() const { return _isMusicEnable.Value(); }
    void SetSoundEnable(bool isOn) { Switch(_isSoundEnable, isOn); }
    void SetMusicEnable(bool isOn) { Switch(_isMusicEnable, isOn); }

    /// Music loops. The codes count up from 1 and are never used again.
    int PlayMusic(const engine::AudioClip& clip, float volume) { return Play(clip, volume, true); }
    int PlaySound(const engine::AudioClip& clip, float volume) { return Play(clip, volume, false); }

    /// An unknown code does nothing.
    void StopPlayingClip(int audioCode);
    void PausePlayingClip(int audioCode) { SetPaused(audioCode, true); }
    void UnpausePlayingClip(int audioCode) { SetPaused(audioCode, false); }
    [[nodiscard]] bool IsClipPlaying(int audioCode) const;

private:
    struct AudioSourceData {
        engine::Handle<engine::AudioSource> Source;
        float RequestedVolume = 1;
        bool IsMusic = false;
    };

    int Play(const engine::AudioClip& clip, float volume, bool isMusic);
    void DropEndedSounds();
    void SetPaused(int audioCode, bool isPaused);
    void Switch(core::SavableValue<bool>& setting, bool isOn);
    void ApplyVolume(const AudioSourceData& playback) const;

    core::SavableValue<bool> _isSoundEnable{"Sound", true};
    core::SavableValue<bool> _isMusicEnable{"Music", true};
    std::map<int, AudioSourceData> _sourceMedia;
    int _audioCodeIndex = 0;
};

} // namespace retired
