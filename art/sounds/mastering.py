"""Brings every sound to its loudness, refuses clicks, and writes the files."""

import subprocess
from dataclasses import dataclass
from typing import Callable

import numpy as np

from .synthesis import RATE, high_pass, samples

CEILING = 0.84  # -1.5 dB, which leaves room for the Ogg encoder's overshoot.
KNEE = 0.5
LOUDNESS_WINDOW_SECONDS = 0.1
EDGE_FADE_SECONDS = 0.002


@dataclass(frozen=True)
class Sound:
    """`render` returns one channel, or two as columns. `loudness` is in dB below full scale."""

    name: str
    render: Callable[[], np.ndarray]
    loudness: float = -17
    loops: bool = False


def decibels(amplitude):
    return 20 * np.log10(amplitude)


def loudness(channels):
    """The level of the loudest tenth of a second, without the bass that a phone cannot play."""
    power = np.mean([high_pass(channel, 100) ** 2 for channel in channels.T], axis=0)
    window = samples(LOUDNESS_WINDOW_SECONDS)
    energy = np.cumsum(np.pad(power, window))
    return decibels(np.sqrt(np.max(energy[window:] - energy[:-window]) / window))


def seam(channels):
    """The step from a loop's end to its start, as a share of the largest step inside it."""
    return np.max(np.abs(channels[0] - channels[-1])) / np.max(np.abs(np.diff(channels, axis=0)))


def limit(channels):
    """Rounds off peaks above the knee so that none passes the ceiling."""
    excess = np.maximum(np.abs(channels) - KNEE, 0)
    room = CEILING - KNEE
    return channels - np.sign(channels) * (excess - room * np.tanh(excess / room))


def master(sound):
    signal = sound.render()
    channels = signal.reshape(len(signal), -1)
    channels = channels - channels.mean(axis=0)
    if not sound.loops:
        index = np.arange(len(channels))
        fade = np.minimum(index, index[::-1]) / samples(EDGE_FADE_SECONDS)
        channels = channels * np.minimum(1, fade)[:, None]

    return limit(channels * 10 ** ((sound.loudness - loudness(channels)) / 20))


def write_flac(path, channels):
    # Lossless, so that nothing is added where the loop joins; no padding, which nothing fills.
    subprocess.run(["flac", "--silent", "--best", "--no-padding", "--force-raw-format",
                    "--endian=little", "--sign=signed", f"--channels={channels.shape[1]}",
                    "--bps=16", f"--sample-rate={RATE}", "--force", f"--output-name={path}", "-"],
                   input=to_pcm(channels), check=True)


def write_ogg(path, channels):
    # A fixed stream serial keeps the file identical from build to build.
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={channels.shape[1]}",
                    f"--raw-rate={RATE}", "--quality=5", "--serial=1", f"--output={path}", "-"],
                   input=to_pcm(channels), check=True)


def to_pcm(channels):
    return np.round(channels * 32767).astype("<i2").tobytes()


def export(sound, folder):
    """Writes mono loops as FLAC and the rest as Ogg, and returns a line of measurements."""
    channels = master(sound)
    if sound.loops and seam(channels) > 1:
        raise ValueError(f"{sound.name} clicks where it loops")

    if sound.loops and channels.shape[1] == 1:
        write_flac(folder / f"{sound.name}.flac", channels)
    else:
        write_ogg(folder / f"{sound.name}.ogg", channels)

    return (f"{sound.name:22} {len(channels) / RATE:5.2f} s  loudness {loudness(channels):5.1f} dB"
            f"  peak {decibels(np.max(np.abs(channels))):5.1f} dB"
            + (f"  seam {seam(channels):.2f}" if sound.loops else ""))
