#pragma once

#include "core/save/SavableData.h"

namespace core {

/// The player's sound settings; volumes run from 0 to 100.
struct AudioSaveData {
    bool IsSoundOn = true;
    bool IsMusicOn = true;
    float SoundVolume = 100;
    float MusicVolume = 100;
};
BOOST_DESCRIBE_STRUCT(AudioSaveData, (), (IsSoundOn, IsMusicOn, SoundVolume, MusicVolume))

struct AudioSavable : SavableData<AudioSaveData> {
    static constexpr std::string_view STORE_KEY =
        "Quorvel.Infrastructure.Services.Audio.Data.AudioSavable";
};

} // namespace core
