#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <AL/alc.h>

#include "engine/math/Math.h"

namespace engine {

/// How one playing clip sounds this frame. Distance and motion are already in its gain and pitch.
struct VoiceMix {
    float gain = 1;
    float pitch = 1;
    bool loops = false;
    /// Where it comes from, in the listener's space; zero for a flat sound.
    Vec3 direction;
    std::optional<float> lowPassCutoff;
    std::optional<float> highPassCutoff;
};

/// The OpenAL output behind Audio: a sound card, or a loopback that renders on request. Either ends
/// in a limiter that holds the samples within full scale.
class AudioDevice {
public:
    using Channel = unsigned;
    static constexpr int LOOPBACK_RATE = 44100;

    /// Null when there is none.
    [[nodiscard]] static std::unique_ptr<AudioDevice> OpenSoundCard();
    [[nodiscard]] static std::unique_ptr<AudioDevice> OpenLoopback();

    AudioDevice(ALCdevice* device, ALCcontext* context);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Starts a clip `offset` seconds in; none when every channel is taken.
    [[nodiscard]] std::optional<Channel> Start(const std::string& clip, float offset,
                                               const VoiceMix& mix);
    void Adjust(Channel channel, const VoiceMix& mix) const;

    /// Of the whole output, ahead of its limiter.
    void SetOutputGain(float gain) const;
    void Stop(Channel channel);

    /// Lets the clip play out, since the card runs a little behind the game's clock.
    void Finish(Channel channel);

    /// A loopback's next frames, left and right interleaved.
    [[nodiscard]] std::vector<float> Render(int frames);

private:
    [[nodiscard]] unsigned Buffer(const std::string& clip);
    void ReclaimFinished();

    ALCdevice* _device;
    ALCcontext* _context;
    unsigned _filter = 0;
    std::map<std::string, unsigned> _buffers;
    std::vector<Channel> _finishing;
};

} // namespace engine
