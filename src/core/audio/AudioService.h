/*
 * Declares the component that plays the game's audio and exposes its settings. The getters read
 * straight from the save record and no copy is cached, so a setter's change shows at once.
 * Construct supplies that record and must run before any getter.
 */
#pragma once

#include "core/audio/AudioCollection.h"
#include "core/audio/AudioProvider.h"
#include "core/audio/AudioSavable.h"
#include "core/audio/IAudioService.h"
#include "core/save/ISaveService.h"

namespace core {

/// The run's IAudioService: `object.Add<AudioService>(AudioProvider::AddTo(object))`.
class AudioService final : public engine::Component, public IAudioService {
public:
    explicit AudioService(AudioProvider& audioProvider);
    void Construct(ISaveService& saveService);

    void ChangeSoundState(bool state) override;
    void ChangeMusicState(bool state) override;
    void PlaySound(std::string_view key) override;
    void PlayMusic(std::string_view key) override;
    void ChangeSoundVolume(float volume) override;
    void ChangeMusicVolume(float volume) override;
    void StopMusic() override;

    [[nodiscard]] float MusicVolume() const override { return Settings().MusicVolume; }
    [[nodiscard]] float SoundVolume() const override { return Settings().SoundVolume; }
    [[nodiscard]] bool IsSoundOn() const override { return Settings().IsSoundOn; }
    [[nodiscard]] bool IsMusicOn() const override { return Settings().IsMusicOn; }

private:
    void OnFirstFrame() override;

    // Const yet hands out a mutable reference, since the record lies behind a pointer; the setters
    // write through it.
    [[nodiscard]] AudioSaveData& Settings() const { return _audioSaveData->Value(); }
    [[nodiscard]] const SoundMapping* FindMapping(std::string_view key) const;
    void Play(const SoundMapping& mapping);
    void Save();

    engine::Handle<AudioProvider> _audioProvider;
    const AudioCollection& _collection;
    engine::Handle<ISaveService> _saveService;
    // Null until Construct runs. It points at data obtained from the save service and is not
    // deleted here.
    AudioSavable* _audioSaveData = nullptr;
};

} // namespace core
