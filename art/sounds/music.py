"""The two music loops, played by a small band of synthesised instruments.

A pattern is one bar in sixteenths: "x" strikes, "." rests, a digit picks a note of the chord.
"""

import numpy as np

from .mastering import Sound
from .synthesis import (arrange, burst, decay, contour, harmonics, note, reverb, sine, struck,
                        thump, wrap)

KICK = thump(0.3, 170, 52, 0.07)
SNARE = 0.3 * burst(0.25, 900, 6000, 0.05, seed=60) + 0.5 * thump(0.25, 260, 185, 0.04)
HAT = 0.3 * burst(0.08, 6500, 12000, 0.015, seed=61)


def bass(hertz, seconds):
    return harmonics(seconds, hertz, [1, 0.6, 0.3, 0.15, 0.07]) * decay(seconds, seconds, 0.006)


def keys(hertz, seconds):
    tine = struck(seconds, hertz, seconds / 2.5, [(1, 1), (2, 0.35), (3, 0.1), (7, 0.03)])
    return tine * (1 + 0.12 * sine(seconds, 4.5))


def pluck(hertz, seconds):
    return struck(seconds, hertz, seconds / 3, [(order, order**-1.3) for order in range(1, 8)])


def pad(hertz, seconds):
    voices = sum(harmonics(seconds, hertz * detune, [1, 0.4, 0.2, 0.1]) for detune in (0.997, 1.003))
    return voices * contour(seconds, (0, 0), (0.2 * seconds, 1), (0.8 * seconds, 0.8), (seconds, 0))


class Song:
    """Bars of chords, each written as its bass note and then its voicing, and the parts on them."""

    def __init__(self, beats_per_minute, chords):
        self.step = 15 / beats_per_minute
        self.chords = [[note(name) for name in chord.split()] for chord in chords]
        self.parts = []

    def strikes(self, pattern, first_bar=0):
        for bar in range(first_bar, len(self.chords)):
            for position, mark in enumerate(pattern):
                if mark != ".":
                    yield (16 * bar + position) * self.step, self.chords[bar], mark

    def drum(self, hit, pattern):
        return [(start, hit) for start, _, _ in self.strikes(pattern)]

    def line(self, instrument, pattern, steps, octave=0, first_bar=0):
        return [(start, instrument(chord[int(mark)] * 2**octave, steps * self.step))
                for start, chord, mark in self.strikes(pattern, first_bar)]

    def voicing(self, instrument, pattern, steps):
        return [(start, instrument(hertz, steps * self.step))
                for start, chord, _ in self.strikes(pattern) for hertz in chord[1:]]

    def add(self, events, gain, pan=0.0, wet=0.0):
        self.parts.append((gain * arrange(*events), pan, wet))

    def channel(self, side, room):
        seconds = 16 * self.step * len(self.chords)
        return sum(wrap(reverb(part, 1.8, wet, room), seconds) * (1 + side * pan)
                   for part, pan, wet in self.parts)

    def stereo(self):
        return np.column_stack([self.channel(-1, room=62), self.channel(1, room=63)])


def showroom():
    """Unhurried electric piano over a soft beat."""
    song = Song(90, 2 * ["F2 A3 C4 E4 G4", "E2 G3 B3 D4 G4", "D2 F3 A3 C4 E4", "C2 G3 B3 D4 E4",
                         "F2 A3 C4 E4 G4", "G2 B3 D4 E4 A4", "A2 G3 C4 E4 B4", "G2 F3 A3 C4 D4"])
    song.add(song.drum(KICK, "x......x..x....."), 0.7)
    song.add(song.drum(SNARE, "....x.......x..."), 0.3, wet=0.3)
    song.add(song.drum(HAT, "x.x.x.x.x.x.x.xx"), 0.15, pan=0.3)
    song.add(song.line(bass, "0......0..0.....", 3), 0.4)
    song.add(song.voicing(keys, "x.....x.........", 10), 0.17, pan=-0.2, wet=0.4)
    song.add(song.line(keys, "..4.3...2..3..1.", 5, octave=1, first_bar=8), 0.17, 0.3, wet=0.6)
    return song.stereo()


def driving():
    """A steady pulse with a running arpeggio; a melody joins for the second half."""
    song = Song(120, 2 * ["A1 A3 C4 E4 A4", "F2 A3 C4 F4 A4", "C2 G3 C4 E4 G4", "G2 G3 B3 D4 G4",
                          "A1 A3 C4 E4 B4", "F2 A3 C4 F4 C5", "D2 A3 D4 F4 A4", "E2 G3 B3 E4 G4"])
    song.add(song.drum(KICK, "x...x...x...x..."), 0.9)
    song.add(song.drum(SNARE, "....x.......x..."), 0.55, wet=0.4)
    song.add(song.drum(HAT, "..x...x...x...xx"), 0.3, pan=0.3)
    song.add(song.line(bass, "0.0.0.0.0.0.0.00", 1.6), 0.42)
    song.add(song.voicing(pad, "x...............", 18), 0.04, wet=0.6)
    song.add(song.line(pluck, "1234324312343243", 2), 0.17, pan=-0.35, wet=0.4)
    song.add(song.line(keys, "4..3..2.3...2.3.", 5, octave=1, first_bar=8), 0.22, 0.25, wet=0.6)
    return song.stereo()


SOUNDS = [
    Sound("music_showroom", showroom, loops=True),
    Sound("music_driving", driving, loops=True),
]
