/*
 * Looks up how long a clip lasts and carries clip names to and from JSON, where a name without a
 * sound file is reported to the reader.
 */
#include "engine/audio/AudioClip.h"

#include <map>

#include "engine/assets/JsonReader.h"
#include "engine/audio/SoundFile.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {

struct ClipLengths {
    std::map<std::string, float> seconds;
};

} // namespace

float AudioClip::Length() const {
    if (_name.empty()) {
        return 0;
    }

    auto& known = PerRun<ClipLengths>().seconds;
    if (!known.contains(_name)) {
        // Each file is opened once per run for its length. If opening throws, nothing is stored.
        known.emplace(_name, SoundFile(_name).Seconds());
    }
    return known.at(_name);
}

void ReadJson(const JsonReader& reader, AudioClip& clip) {
    clip = reader.Text();
    if (clip && !SoundFile::Exists(clip.Name())) {
        reader.Expected("the name of a file in sounds/");
    }
}

Json WriteJson(const AudioClip& clip, JsonDialect) {
    return clip.Name();
}

} // namespace engine
