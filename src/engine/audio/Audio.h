#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Runtime.h"

namespace engine {

class AudioDevice;
class AudioSource;

/// The listener and the mixer: `PerRun<Audio>()`. The listener is at the main camera. Nothing is
/// heard until an output is opened, but sources play and end on the engine's clock all the same.
class Audio final : public Owner {
public:
    /// The mixer group that all other groups lead into.
    static constexpr const char* MASTER = "volume";

    ~Audio() override;

    /// With no sound card this logs one line and the game stays silent.
    void OpenSoundCard();

    /// An output that is only heard through Render.
    void OpenLoopback();

    /// The loopback's next samples, left and right interleaved.
    [[nodiscard]] std::vector<float> Render(float seconds);

    /// The level of a mixer group in decibels: 0 until it is set, silent from -80 down.
    [[nodiscard]] float GroupLevel(const std::string& group) const;
    void SetGroupLevel(const std::string& group, float decibels) { _levels[group] = decibels; }

    /// Lifts the whole mix on its way out, after every group and the listener's volume, in
    /// decibels. The output's limiter keeps what it lifts from clipping.
    [[nodiscard]] float OutputLevel() const { return _outputLevel; }
    void SetOutputLevel(float decibels);

    float listenerVolume = 1;

    /// Holds every source where it is, but for those that ignore the pause. So does a frozen game.
    bool listenerPaused = false;

private:
    template <class T>
    friend T& PerRun();
    friend class AudioSource;

    Audio();
    void Mix();
    [[nodiscard]] float GroupGain(const std::string& group) const;

    void Use(std::unique_ptr<AudioDevice> device);

    std::unique_ptr<AudioDevice> _device;
    float _outputLevel = 0;
    std::map<std::string, float> _levels;
    std::vector<Handle<AudioSource>> _playing;
};

} // namespace engine
