/*
 * Measures the loudness of interleaved stereo, left sample first, along the lines of ITU-R
 * BS.1770. Both channels are weighted and their power is summed, averaged over overlapping blocks
 * and gated twice, so that silence and quiet passages do not pull the result down. The peaks come
 * from the unweighted samples, once as they are and once with the wave rebuilt between them.
 * MixRecorder supplies the samples by rendering the engine's output at the end of each frame.
 */
#include "tests/support/Loudness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Time.h"

namespace support {
namespace {

constexpr double BLOCK_SECONDS = 0.4;
// Blocks overlap by three quarters: at 48000 Hz, 19200 frames starting every 4800.
constexpr double BLOCK_STEP_SECONDS = 0.1;
constexpr double ABSOLUTE_GATE_LUFS = -70;
// Counted from the mean of the blocks that pass the absolute gate: a mean of -20 LUFS puts this
// gate at -30.
constexpr double RELATIVE_GATE_LU = -10;
constexpr double LOUDNESS_OFFSET = -0.691;

/// Between two samples, the wave is rebuilt at three more points from the six samples on either
/// side, which finds a peak to within a tenth of a decibel.
constexpr int OVERSAMPLING = 4;
constexpr int REACH = 6;

/// A two-pole filter in direct form I.
class Biquad {
public:
    // Expects coefficients already divided by a0, which is why none is passed.
    Biquad(double b0, double b1, double b2, double a1, double a2) : _b{b0, b1, b2}, _a{a1, a2} {}

    // Depends on the two inputs and outputs before it, so samples must come in order and each
    // channel needs a filter of its own.
    double operator()(double x) {
        const double y = _b[0] * x + _b[1] * _x[0] + _b[2] * _x[1] - _a[0] * _y[0] - _a[1] * _y[1];
        _x = {x, _x[0]};
        _y = {y, _y[0]};
        return y;
    }

private:
    std::array<double, 3> _b;
    std::array<double, 2> _a;
    std::array<double, 2> _x{};
    std::array<double, 2> _y{};
};

/// The ear's weighting: a shelf that lifts the treble by 4 dB, and a cut below 38 Hz.
class KWeighting {
public:
    explicit KWeighting(int rate) : _shelf(Shelf(rate)), _cut(Cut(rate)) {}

    double operator()(double x) { return _cut(_shelf(x)); }

private:
    static Biquad Shelf(int rate) {
        constexpr double HERTZ = 1681.974450955533;
        constexpr double GAIN_DB = 3.999843853973347;
        constexpr double Q = 0.7071752369554196;
        constexpr double BAND_EXPONENT = 0.4996667741545416;

        // The tangent makes up for the bilinear transform's bending of frequencies, so the corner
        // stays in place at any rate. At 48000 Hz, k is about 0.11.
        const double k = std::tan(std::numbers::pi * HERTZ / rate);
        const double high = std::pow(10, GAIN_DB / 20);
        const double band = std::pow(high, BAND_EXPONENT);
        const double a0 = 1 + k / Q + k * k;
        // The gain comes out as 1 at the lowest frequencies and as `high`, about 1.585, at the
        // highest.
        return {(high + band * k / Q + k * k) / a0, 2 * (k * k - high) / a0,
                (high - band * k / Q + k * k) / a0, 2 * (k * k - 1) / a0, (1 - k / Q + k * k) / a0};
    }

    static Biquad Cut(int rate) {
        constexpr double HERTZ = 38.13547087602444;
        constexpr double Q = 0.5003270373238773;

        const double k = std::tan(std::numbers::pi * HERTZ / rate);
        const double a0 = 1 + k / Q + k * k;
        // The first three coefficients sum to 0, so a constant offset is filtered out.
        return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / Q + k * k) / a0};
    }

    Biquad _shelf;
    Biquad _cut;
};

// A power of 0.01 gives -20.691. A power of 0 gives minus infinity, which passes no gate.
double ToLufs(double power) {
    return LOUDNESS_OFFSET + 10 * std::log10(power);
}

float ToDecibels(float amplitude) {
    // 20 and not 10, since this takes an amplitude and not a power: 0.5 gives about -6.
    return 20 * std::log10(amplitude);
}

/// Rebuilds one channel between its samples with a windowed sinc, as a converter does.
class Interpolator {
public:
    Interpolator() {
        for (int phase = 0; phase < OVERSAMPLING; ++phase) {
            for (int tap = 0; tap < 2 * REACH; ++tap) {
                // At phase 2, halfway, taps 5 and 6 lie 0.5 to either side. Distances stay within
                // REACH, where the window falls smoothly to 0.
                const double distance = static_cast<double>(phase) / OVERSAMPLING - Offset(tap);
                const double window = 0.5 * (1 + std::cos(std::numbers::pi * distance / REACH));
                _weights[phase][tap] = window * Sinc(distance);
            }
        }
    }

    /// Of one channel of interleaved stereo: the largest magnitude that the wave reaches between
    /// two samples.
    [[nodiscard]] float PeakBetweenSamples(const std::vector<float>& stereo,
                                           std::size_t channel) const {
        const std::size_t frames = stereo.size() / 2;
        double peak = 0;
        // The taps read from i - 5 to i + 6, and these bounds keep them inside the recording.
        // Under 12 frames the loop never runs and the result is 0.
        for (std::size_t i = REACH - 1; i + REACH < frames; ++i) {
            // Phase 0 is the sample itself, which the caller's own peak covers.
            for (std::size_t phase = 1; phase < OVERSAMPLING; ++phase) {
                double value = 0;
                for (int tap = 0; tap < 2 * REACH; ++tap) {
                    const auto frame = static_cast<std::size_t>(static_cast<int>(i) + Offset(tap));
                    value += _weights[phase][tap] * stereo[2 * frame + channel];
                }
                peak = std::max(peak, std::abs(value));
            }
        }
        return static_cast<float>(peak);
    }

private:
    /// Of a tap, in samples from the last one before the point that is rebuilt.
    static int Offset(int tap) { return tap - REACH + 1; }

    static double Sinc(double x) {
        // The limit at 0, where the formula would divide 0 by 0.
        return x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
    }

    std::array<std::array<double, 2 * REACH>, OVERSAMPLING> _weights{};
};

} // namespace

Loudness MeasureLoudness(const std::vector<float>& stereo, int rate) {
    const std::size_t frames = stereo.size() / 2;
    std::vector<double> power(frames);
    KWeighting left(rate);
    KWeighting right(rate);
    float peak = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double l = left(stereo[2 * i]);
        const double r = right(stereo[2 * i + 1]);
        power[i] = l * l + r * r;
        peak = std::max({peak, std::abs(stereo[2 * i]), std::abs(stereo[2 * i + 1])});
    }

    const auto block = static_cast<std::size_t>(BLOCK_SECONDS * rate);
    const auto step = static_cast<std::size_t>(BLOCK_STEP_SECONDS * rate);
    std::vector<double> blocks;
    // Only whole blocks count, so a remainder is dropped and a recording under 0.4 seconds has
    // none, which makes its loudness minus infinity.
    for (std::size_t start = 0; start + block <= frames; start += step) {
        const auto first = power.begin() + static_cast<std::ptrdiff_t>(start);
        // Still the sum at this point; the division by `block` follows where it is used.
        const double mean = std::accumulate(first, first + static_cast<std::ptrdiff_t>(block), 0.0);
        if (ToLufs(mean / block) > ABSOLUTE_GATE_LUFS) {
            blocks.push_back(mean / block);
        }
    }

    // Averages power and not decibels, as decibels do not add up. With no block above the gate it
    // returns 0, which ToLufs turns into minus infinity.
    const auto meanAbove = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (const double blockPower : blocks) {
            if (ToLufs(blockPower) > gate) {
                sum += blockPower;
                ++count;
            }
        }
        return count > 0 ? sum / count : 0.0;
    };
    const double relativeGate = ToLufs(meanAbove(ABSOLUTE_GATE_LUFS)) + RELATIVE_GATE_LU;
    const Interpolator interpolator;
    return {.integrated = static_cast<float>(ToLufs(meanAbove(relativeGate))),
            .peak = ToDecibels(peak),
            .truePeak = ToDecibels(std::max({peak, interpolator.PeakBetweenSamples(stereo, 0),
                                             interpolator.PeakBetweenSamples(stereo, 1)}))};
}

MixRecorder::MixRecorder() {
    // Opened before the first Listen, which renders from it.
    engine::PerRun<engine::Audio>().OpenLoopback();
    engine::Runtime::Current().On(engine::Phase::EndOfFrame).Subscribe(this, &MixRecorder::Listen);
}

Loudness MixRecorder::Measure() const {
    return MeasureLoudness(_samples, engine::AudioDevice::LOOPBACK_RATE);
}

void MixRecorder::Listen() {
    // Rendered all the same, so that the output keeps pace with the game.
    const std::vector<float> heard =
        engine::PerRun<engine::Audio>().Render(engine::Time::Delta(engine::Clock::Wall));
    if (_isRecording) {
        _samples.insert(_samples.end(), heard.begin(), heard.end());
    }
}

} // namespace support
