#pragma once

#include <memory>
#include <string>
#include <vector>

#include <sndfile.h>

namespace engine {

/// An open file of assets/sounds.
class SoundFile {
public:
    [[nodiscard]] static bool Exists(const std::string& name);

    /// Throws AssetError when the file is missing or is no mono or stereo sound.
    explicit SoundFile(const std::string& name);

    [[nodiscard]] float Seconds() const;
    [[nodiscard]] int SampleRate() const { return _info.samplerate; }
    [[nodiscard]] bool IsStereo() const { return _info.channels == 2; }

    /// All samples, the channels interleaved.
    [[nodiscard]] std::vector<float> Decode();

private:
    SF_INFO _info{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> _file;
};

} // namespace engine
