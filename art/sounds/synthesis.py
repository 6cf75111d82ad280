"""Oscillators, filters and envelopes. A signal is a numpy array of samples at RATE.

Filters work on the spectrum of the whole signal, which treats it as one period of a loop:
whatever loops cleanly before a filter still does after it.
"""

import numpy as np

RATE = 44100
TAU = 2 * np.pi


def samples(seconds):
    return int(round(seconds * RATE))


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def note(name):
    """The frequency of a note such as "A4" or "F#3"."""
    semitone = "C.D.EF.G.A.B".index(name[0]) + name.count("#") - name.count("b")
    return 440 * 2 ** ((semitone - 9) / 12 + int(name[-1]) - 4)


def unit(signal):
    """The signal scaled to an RMS of 1, so that layers can be mixed by plain weights."""
    return signal / np.sqrt(np.mean(signal**2))


def noise(seconds, seed):
    return np.random.default_rng(seed).standard_normal(samples(seconds))


def sine(seconds, hertz, phase=0.0):
    return np.sin(TAU * hertz * times(seconds) + phase)


def glide(seconds, start, end, glide_seconds):
    """A sine whose pitch settles from `start` to `end` hertz."""
    hertz = end + (start - end) * np.exp(-times(seconds) / glide_seconds)
    return np.sin(TAU * np.cumsum(hertz) / RATE)


def harmonics(seconds, hertz, weights):
    return sum(weight * sine(seconds, hertz * order, order**2)
               for order, weight in enumerate(weights, start=1))


def decay(seconds, decay_seconds, attack_seconds=0.002):
    """A struck envelope, which reaches zero at its end."""
    t = times(seconds)
    release = np.minimum(1, (seconds - t) / (0.2 * seconds))
    return np.minimum(1, t / attack_seconds) * np.exp(-t / decay_seconds) * release


def contour(seconds, *points):
    """A line through (seconds, value) points."""
    return np.interp(times(seconds), *zip(*points))


def shaped(signal, response):
    """The signal with each frequency scaled by response(hertz)."""
    hertz = np.maximum(np.fft.rfftfreq(len(signal), 1 / RATE), 1e-3)
    return np.fft.irfft(np.fft.rfft(signal) * response(hertz), len(signal))


def low_pass(signal, cutoff):
    return shaped(signal, lambda hertz: (1 + (hertz / cutoff) ** 4) ** -0.5)


def high_pass(signal, cutoff):
    return shaped(signal, lambda hertz: (1 + (cutoff / hertz) ** 4) ** -0.5)


def resonate(signal, *peaks):
    """The signal through parallel resonances, each (hertz, sharpness, gain)."""
    return shaped(signal, lambda hertz: sum(
        gain / (1 + 1j * sharpness * (hertz / centre - centre / hertz))
        for centre, sharpness, gain in peaks))


def hiss(seconds, low, high, seed):
    """Noise between two frequencies."""
    return unit(high_pass(low_pass(noise(seconds, seed), high), low))


def wobble(seconds, hertz, seed):
    """A slow random drift around zero."""
    drift = low_pass(noise(seconds, seed), hertz)
    return unit(drift - drift.mean())


def burst(seconds, low, high, decay_seconds, seed):
    return hiss(seconds, low, high, seed) * decay(seconds, decay_seconds)


def thump(seconds, start, end, decay_seconds):
    return glide(seconds, start, end, decay_seconds / 2) * decay(seconds, decay_seconds)


def struck(seconds, hertz, decay_seconds, partials):
    """A struck object ringing with (frequency ratio, gain) partials; high ones die first."""
    return sum(gain * sine(seconds, hertz * ratio) * decay(seconds, decay_seconds / ratio**0.7)
               for ratio, gain in partials)


def chime(name, seconds=0.5):
    return struck(seconds, note(name), seconds / 4, [(1, 1), (2, 0.3), (4, 0.1)])


def clank(hertz, seconds):
    return struck(seconds, hertz, seconds / 5, [(1, 1), (1.59, 0.7), (2.31, 0.5), (3.7, 0.3)])


def arrange(*events):
    """Mixes (start seconds, signal) events into one signal."""
    mix = np.zeros(max(samples(start) + len(signal) for start, signal in events))
    for start, signal in events:
        mix[samples(start):samples(start) + len(signal)] += signal
    return mix


def wrap(signal, seconds):
    """A loop of the given length, in which whatever rings past the end sounds at the start."""
    length = samples(seconds)
    return np.pad(signal, (0, -len(signal) % length)).reshape(-1, length).sum(axis=0)


def reverb(signal, seconds, wet, seed=0):
    """The signal in a soft room, longer by `seconds`."""
    room = hiss(seconds, 250, 5000, seed) * decay(seconds, seconds / 5, 0.02)
    length = len(signal) + len(room)
    echo = np.fft.irfft(np.fft.rfft(signal, length) * np.fft.rfft(room, length), length)
    return arrange((0, signal), (0, wet * echo / np.linalg.norm(room)))
