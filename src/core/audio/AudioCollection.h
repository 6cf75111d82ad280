#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/audio/AudioClip.h"

namespace core {

struct SoundMapping {
    std::string Key;
    engine::AudioClip Clip;

    /// How far the pitch may stray from 1, either way.
    float pitchRandomisation = 0;
};
BOOST_DESCRIBE_STRUCT(SoundMapping, (), (Key, Clip, pitchRandomisation))

/// assets/config/sounds.json: the clip behind each sound id.
struct AudioCollection {
    /// Null for an unknown id.
    [[nodiscard]] const SoundMapping* GetMappingByKey(std::string_view key) const {
        const auto mapping = std::ranges::find(sounds, key, &SoundMapping::Key);
        return mapping != sounds.end() ? &*mapping : nullptr;
    }

    std::vector<SoundMapping> sounds;
};
BOOST_DESCRIBE_STRUCT(AudioCollection, (), (sounds))

} // namespace core
