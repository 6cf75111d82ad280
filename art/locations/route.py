"""The centre lines of the road pieces.

A place beside the road is given as (x, s): metres to the right of the centre line, and metres
along it.
"""

from dataclasses import dataclass

import numpy as np

CHUNK_LENGTH = 75.0
CHUNK_COUNT = 8
PIECE_LENGTH = CHUNK_LENGTH * CHUNK_COUNT

#: Any tighter and the car strays from its lane at top speed.
BEND_RADIUS = 2050.0

LEFT, STRAIGHT, RIGHT = -1, 0, 1
BOTH = (LEFT, RIGHT)


@dataclass(frozen=True)
class Route:
    """A row of chunks, each straight or an arc. They cancel out, so it ends heading along +z."""

    bends: tuple

    def heading(self, s):
        """Radians from +z towards +x."""
        ends = np.arange(len(self.bends) + 1) * CHUNK_LENGTH
        return np.interp(s, ends, np.cumsum((0, *self.bends)) * CHUNK_LENGTH / BEND_RADIUS)

    def point(self, x, s, y=0.0):
        """The position of (x, s) at height y; takes arrays."""
        x, s, y = np.broadcast_arrays(x, s, y)
        east, north = x * np.cos(self.heading(s)), -x * np.sin(self.heading(s))

        for index in range(len(self.bends)):
            start = index * CHUNK_LENGTH
            # The last chunk runs on, so that a mesh can overlap the next piece.
            longest = CHUNK_LENGTH if index < len(self.bends) - 1 else np.inf
            covered = np.clip(s - start, 0, longest)
            chord_heading = self.heading(start + covered / 2)
            east = east + covered * np.sin(chord_heading)
            north = north + covered * np.cos(chord_heading)
        return np.stack([east, y, north], axis=-1)


ROUTES = (
    Route((RIGHT, RIGHT, RIGHT, RIGHT, LEFT, LEFT, LEFT, LEFT)),
    Route((LEFT, LEFT, LEFT, LEFT, RIGHT, RIGHT, RIGHT, RIGHT)),
    Route((STRAIGHT, RIGHT, RIGHT, LEFT, LEFT, LEFT, STRAIGHT, RIGHT)),
)
