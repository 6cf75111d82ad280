#pragma once

#include <vector>

#include "engine/scene/Owner.h"

namespace support {

/// How loud a stretch of sound is, measured as broadcasters measure it.
struct Loudness {
    /// In LUFS: the mean power of 400 ms blocks of the sound weighted as the ear hears it, leaving
    /// out silence and the blocks that are far quieter than the rest.
    float integrated = 0;

    /// The highest sample, in dB below full scale.
    float peak = 0;

    /// The highest point of the wave that a converter rebuilds from the samples, which may pass
    /// between them; in dB below full scale.
    float truePeak = 0;
};

/// Of left and right samples, interleaved, at `rate` frames a second.
[[nodiscard]] Loudness MeasureLoudness(const std::vector<float>& stereo, int rate);

/// Opens the run's loopback output and keeps what it plays, frame by frame on the engine's clock,
/// while it is recording.
class MixRecorder : public engine::Owner {
public:
    MixRecorder();

    void Record() { _isRecording = true; }
    void Pause() { _isRecording = false; }
    void Clear() { _samples.clear(); }

    [[nodiscard]] const std::vector<float>& Samples() const { return _samples; }
    [[nodiscard]] Loudness Measure() const;

private:
    void Listen();

    std::vector<float> _samples;
    bool _isRecording = false;
};

} // namespace support
