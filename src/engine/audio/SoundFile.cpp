/*
 * Finds a sound by name among the known extensions, opens it with libsndfile and decodes it to
 * floats. Failure to open and more than two channels both throw from the constructor, so an
 * existing SoundFile is readable.
 */
#include "engine/audio/SoundFile.h"

#include <array>

#include <fmt/format.h>

#include "engine/assets/AssetFiles.h"

namespace engine {
namespace {

// Loops are lossless, so that nothing an encoder adds can be heard where they join.
constexpr std::array EXTENSIONS{"ogg", "flac", "wav"};

std::string AssetName(const std::string& name) {
    for (const char* extension : EXTENSIONS) {
        std::string file = fmt::format("sounds/{}.{}", name, extension);
        if (AssetExists(file)) {
            return file;
        }
    }

    // With no match, the first extension still gives Exists a path to deny and the error a file to
    // name.
    return fmt::format("sounds/{}.{}", name, EXTENSIONS.front());
}

} // namespace

bool SoundFile::Exists(const std::string& name) {
    return AssetExists(AssetName(name));
}

SoundFile::SoundFile(const std::string& name)
    : _file(sf_open(AssetPath(AssetName(name)).c_str(), SFM_READ, &_info), sf_close) {
    if (_file == nullptr) {
        throw AssetError(fmt::format("{}: {}", AssetName(name), sf_strerror(nullptr)));
    }
    if (_info.channels > 2) {
        throw AssetError(fmt::format("{}: expected mono or stereo", AssetName(name)));
    }
}

float SoundFile::Seconds() const {
    return static_cast<float>(_info.frames) / static_cast<float>(_info.samplerate);
}

std::vector<float> SoundFile::Decode() {
    std::vector<float> samples(static_cast<std::size_t>(_info.frames * _info.channels));
    // Counts frames, each with one float per channel. Reading moves the file's position on, so
    // only the first call gets the sound.
    sf_readf_float(_file.get(), samples.data(), _info.frames);
    return samples;
}

} // namespace engine
