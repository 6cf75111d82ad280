#pragma once

#include <string_view>

#include "core/audio/SoundKeys.h"
#include "engine/scene/Owner.h"

namespace core {

/// Plays the game's sounds by their SoundKeys id and keeps the player's sound settings, which are
/// saved on every change. Volumes run from 0 to 100.
class IAudioService : public virtual engine::Owner {
public:
    virtual void ChangeSoundState(bool state) = 0;
    virtual void ChangeMusicState(bool state) = 0;
    virtual void PlaySound(std::string_view key) = 0;
    virtual void PlayMusic(std::string_view key) = 0;

    /// Sets the master volume too, and with it the cars'.
    virtual void ChangeSoundVolume(float volume) = 0;
    virtual void ChangeMusicVolume(float volume) = 0;
    virtual void StopMusic() = 0;

    [[nodiscard]] virtual float MusicVolume() const = 0;
    [[nodiscard]] virtual float SoundVolume() const = 0;
    [[nodiscard]] virtual bool IsSoundOn() const = 0;
    [[nodiscard]] virtual bool IsMusicOn() const = 0;
};

} // namespace core
