/*
 * Owns the output device and, at the end of each frame, lets every playing source mix itself into
 * it. Sources enter `_playing` themselves and are dropped here once they are gone or have no
 * voices left. Levels are kept in decibels and become gains only on use.
 */
#include "engine/audio/Audio.h"

#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr float SILENT_DECIBELS = -80;

/// The sound drivers print many lines of their own for every card that they fail to find.
class DriverChatterMuted {
public:
    // Works on the file descriptor, so that output from C libraries is caught too. The whole
    // process is mute on standard error until the destructor puts the saved descriptor back.
    DriverChatterMuted() : _standardError(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }

    ~DriverChatterMuted() {
        dup2(_standardError, STDERR_FILENO);
        close(_standardError);
    }

    DriverChatterMuted(const DriverChatterMuted&) = delete;
    DriverChatterMuted& operator=(const DriverChatterMuted&) = delete;

private:
    int _standardError;
};

float DecibelsToGain(float decibels) {
    return decibels <= SILENT_DECIBELS ? 0 : std::pow(10.0F, decibels / 20);
}

std::unique_ptr<AudioDevice> OpenQuietly(std::unique_ptr<AudioDevice> (*open)()) {
    const DriverChatterMuted muted;
    return open();
}

} // namespace

Audio::Audio() {
    Runtime::Current().On(Phase::EndOfFrame).Subscribe(this, &Audio::Mix);
}

Audio::~Audio() = default;

void Audio::OpenSoundCard() {
    Use(OpenQuietly(AudioDevice::OpenSoundCard));
    if (_device == nullptr) {
        LogWarning("No sound card was found; the game plays without sound");
    }
}

void Audio::OpenLoopback() {
    Use(OpenQuietly(AudioDevice::OpenLoopback));
}

void Audio::SetOutputLevel(float decibels) {
    _outputLevel = decibels;
    if (_device != nullptr) {
        _device->SetOutputGain(DecibelsToGain(decibels));
    }
}

void Audio::Use(std::unique_ptr<AudioDevice> device) {
    _device = std::move(device);
    // The level may have been set before there was a device, or on an earlier one.
    SetOutputLevel(_outputLevel);
}

std::vector<float> Audio::Render(float seconds) {
    if (_device == nullptr) {
        return {};
    }
    // Counts frames, not floats: half a second is 22050 frames, which come back as 44100 floats.
    return _device->Render(RoundToInt(seconds * AudioDevice::LOOPBACK_RATE));
}

float Audio::GroupLevel(const std::string& group) const {
    const auto level = _levels.find(group);
    return level != _levels.end() ? level->second : 0;
}

float Audio::GroupGain(const std::string& group) const {
    if (group.empty()) {
        return 1;
    }

    // Adding decibels multiplies gains: -6 for the master and -6 for the group make -12, a gain of
    // about 0.25.
    return DecibelsToGain(GroupLevel(MASTER) + (group == MASTER ? 0 : GroupLevel(group)));
}

void Audio::Mix() {
    std::erase_if(_playing, [](const auto& source) { return !source || !source->IsPlaying(); });
    for (const Handle<AudioSource>& source : _playing) {
        source->Mix(*this);
    }
}

} // namespace engine
