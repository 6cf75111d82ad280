/*
 * Wraps an OpenAL device and context, and turns a VoiceMix into source settings. A started channel
 * belongs to the caller until it goes back through Stop, which ends it at once, or Finish, which
 * leaves it to be reclaimed by a later Start. Clips are decoded on first use, and their buffers
 * are shared by all channels until the device closes.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include "engine/audio/SoundFile.h"

namespace engine {
namespace {

// OpenAL's filters are shelves at these fixed frequencies. A cut-off is rendered as the gain that a
// two-pole filter would have there.
constexpr float HIGH_SHELF_HERTZ = 5000;
constexpr float LOW_SHELF_HERTZ = 250;

// The ratio says how far the shelf lies beyond the cut-off: 1 gives 0.71, 2 gives 0.24, and 0
// leaves the sound as it is.
float TwoPoleGain(float ratio) {
    return 1 / std::hypot(1.0F, ratio * ratio);
}

std::unique_ptr<AudioDevice> Connect(ALCdevice* device, const ALCint* attributes) {
    if (device == nullptr) {
        return nullptr;
    }

    ALCcontext* context = alcCreateContext(device, attributes);
    if (context == nullptr) {
        // No AudioDevice exists yet to close it.
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<AudioDevice>(device, context);
}

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenSoundCard() {
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    return Connect(alcOpenDevice(nullptr), attributes);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    // clang-format off
    const ALCint attributes[] = {
        ALC_FREQUENCY, LOOPBACK_RATE,
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,
        0,
    };
    // clang-format on
    return Connect(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

AudioDevice::AudioDevice(ALCdevice* device, ALCcontext* context)
    : _device(device), _context(context) {
    alcMakeContextCurrent(context);
    // AudioSource has already worked distance into the gain, so OpenAL must not weaken the sound a
    // second time.
    alDistanceModel(AL_NONE);
    alGenFilters(1, &_filter);
    alFilteri(_filter, AL_FILTER_TYPE, AL_FILTER_BANDPASS);
}

AudioDevice::~AudioDevice() {
    // The order matters: OpenAL does not delete a buffer that a source still uses, and all these
    // calls need the context to be current.
    for (const Channel channel : _finishing) {
        Stop(channel);
    }
    for (const auto& entry : _buffers) {
        alDeleteBuffers(1, &entry.second);
    }
    alDeleteFilters(1, &_filter);

    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

std::optional<AudioDevice::Channel> AudioDevice::Start(const std::string& clip, float offset,
                                                       const VoiceMix& mix) {
    // Gives back channels that have played out before asking for another, as their number is
    // limited.
    ReclaimFinished();
    const ALuint buffer = Buffer(clip);

    Channel channel = 0;
    alGenSources(1, &channel);
    // OpenAL leaves the zero in place when it has no source to give.
    if (channel == 0) {
        return std::nullopt;
    }

    alSourcei(channel, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(channel, AL_SEC_OFFSET, offset);
    Adjust(channel, mix);
    alSourcePlay(channel);
    return channel;
}

void AudioDevice::Adjust(Channel channel, const VoiceMix& mix) const {
    alSourcef(channel, AL_GAIN, mix.gain);
    alSourcef(channel, AL_PITCH, mix.pitch);
    alSourcei(channel, AL_LOOPING, mix.loops ? AL_TRUE : AL_FALSE);

    // OpenAL's listener looks along -z.
    alSource3f(channel, AL_POSITION, mix.direction.x, mix.direction.y, -mix.direction.z);

    // Both ratios grow as more is cut: a low-pass at 2500 Hz gives 5000 / 2500 = 2, and so does a
    // high-pass at 500 Hz with 500 / 250. Each then has a shelf gain of 0.24.
    alFilterf(_filter, AL_BANDPASS_GAINHF,
              mix.lowPassCutoff ? TwoPoleGain(HIGH_SHELF_HERTZ / *mix.lowPassCutoff) : 1);
    alFilterf(_filter, AL_BANDPASS_GAINLF,
              mix.highPassCutoff ? TwoPoleGain(*mix.highPassCutoff / LOW_SHELF_HERTZ) : 1);
    // Attaching copies the filter's settings into the source. That lets one filter serve every
    // channel, but it has to be attached again after each change.
    alSourcei(channel, AL_DIRECT_FILTER, static_cast<ALint>(_filter));
}

void AudioDevice::SetOutputGain(float gain) const {
    alListenerf(AL_GAIN, gain);
}

void AudioDevice::Stop(Channel channel) {
    alSourceStop(channel);
    alDeleteSources(1, &channel);
}

void AudioDevice::Finish(Channel channel) {
    // A looping source would never stop, and so never be reclaimed.
    alSourcei(channel, AL_LOOPING, AL_FALSE);
    _finishing.push_back(channel);
}

std::vector<float> AudioDevice::Render(int frames) {
    std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
    alcRenderSamplesSOFT(_device, samples.data(), frames);
    return samples;
}

unsigned AudioDevice::Buffer(const std::string& clip) {
    if (const auto known = _buffers.find(clip); known != _buffers.end()) {
        return known->second;
    }

    SoundFile file(clip);
    // Decoding comes before the map entry, so a file that fails to load leaves no empty buffer
    // behind under its name.
    const std::vector<float> samples = file.Decode();

    ALuint& buffer = _buffers[clip];
    alGenBuffers(1, &buffer);
    alBufferData(buffer, file.IsStereo() ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32,
                 samples.data(), static_cast<ALsizei>(samples.size() * sizeof(float)),
                 file.SampleRate());
    return buffer;
}

void AudioDevice::ReclaimFinished() {
    std::erase_if(_finishing, [this](Channel channel) {
        // The starting value makes a channel whose state cannot be read count as finished.
        ALint state = AL_STOPPED;
        alGetSourcei(channel, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) {
            Stop(channel);
        }
        return state != AL_PLAYING;
    });
}

} // namespace engine
