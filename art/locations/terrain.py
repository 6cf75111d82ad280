"""The land on both sides of the road.

Heights and colours are functions of (x, s), with s running on through all three pieces. They
must repeat at the ends of every piece, so that pieces join in any order: `waves` does, and a
`patch` has to keep clear of the ends.
"""

from dataclasses import dataclass, replace
from typing import Callable

import numpy as np

from modeling import Material, loft, merge, mix, normalized, smoothstep

from .road import OVERLAP, SHOULDER_EDGE
from .route import CHUNK_LENGTH, PIECE_LENGTH

#: The first column lies under the shoulder; the last is lost in the fog.
COLUMNS = np.array([SHOULDER_EDGE - 0.3, 7.5, 10, 13, 16.5, 21, 27, 35, 46, 62, 90, 150, 420])
ROW_LENGTH = 7.5
VERGE_HEIGHT = -0.03
WATER = Material("Water", emission=0.7)


def waves(x, s, wavelength, seed=0):
    """Rolling noise between about -1 and 1."""
    random = np.random.default_rng(seed)
    total = 0.0
    for stretch in (1.6, 1.0, 0.62):
        cycles = max(1, round(PIECE_LENGTH / (wavelength * stretch)))
        slant = random.uniform(0.5, 1.2) * random.choice((-1, 1)) / (wavelength * stretch)
        phase = cycles * s / PIECE_LENGTH + slant * x + random.random()
        total = total + stretch * np.sin(2 * np.pi * phase)
    return total / 2.4


def patch(x, s, center, radii):
    """1 in the middle of an oval, falling to 0 at its rim."""
    reach = np.hypot((x - center[0]) / radii[0], (s - center[1]) / radii[1])
    return smoothstep(1.0, 0.55, reach)


def beyond(x, start, end):
    """0 up to `start` metres from the centre line on either side, 1 from `end` on."""
    return smoothstep(start, end, np.abs(x))


@dataclass(frozen=True)
class Water:
    level: float = -0.8
    foam: str = "#e6fdff"
    shallow: str = "#4fe0e6"
    deep: str = "#1c9cec"

    def color(self, depth):
        return mix(mix(self.foam, self.shallow, depth / 0.3), self.deep, (depth - 0.4) / 2.5)


@dataclass(frozen=True)
class Terrain:
    #: Height at (x, s); the verge is kept level whatever it says.
    relief: Callable
    #: Colour at (x, s, height).
    color: Callable
    water: Water = Water()
    #: Gives each cell one colour, for fields with sharp borders.
    patchwork: bool = False

    def height(self, x, s):
        """The height of the mesh, which only follows `relief` at its grid points."""
        row = np.floor(s / ROW_LENGTH) * ROW_LENGTH
        across = np.sign(x) * COLUMNS
        near, far = (
            np.interp(abs(x), COLUMNS, self._grid_height(across, at))
            for at in (row, row + ROW_LENGTH)
        )
        return near + (far - near) * (s - row) / ROW_LENGTH

    def chunk(self, route, piece_start, chunk_start):
        along = chunk_start + np.arange(0, CHUNK_LENGTH + 1, ROW_LENGTH)
        sides = (-COLUMNS[::-1], COLUMNS)
        return merge(self._side(route, *np.meshgrid(x, along), piece_start) for x in sides)

    def _grid_height(self, x, s):
        return VERGE_HEIGHT + self.relief(x, s) * beyond(x, COLUMNS[1], COLUMNS[2])

    def _side(self, route, x, s, piece_start):
        heights = self._grid_height(x, s + piece_start)
        overlapped = s + OVERLAP * (s == s.max())
        points = route.point(x, overlapped, heights)

        land = loft(points, self.color(x, s + piece_start, heights))
        if self.patchwork:
            cells = [(grid[:-1, :-1] + grid[1:, 1:]) / 2 for grid in (x, s + piece_start, heights)]
            land = land.painted(np.repeat(self.color(*cells).reshape(-1, 1, 4), 2, axis=0))

        # Lofting the normals as colours spreads them over the triangles like any attribute.
        normals = np.pad(self._normals(x, s + piece_start), ((0, 0), (0, 0), (0, 1)))
        land = replace(land, normals=-loft(points, normals).colors[..., :3]).flipped()

        level = self.water.level
        water = loft(route.point(x, overlapped, level), self.water.color(level - heights), WATER)
        submerged = land.positions[..., 1] < level
        return land.where(~submerged.all(axis=1)) + water.flipped().where(submerged.any(axis=1))

    def _normals(self, x, s):
        step = 2.0
        across = self._grid_height(x - step, s) - self._grid_height(x + step, s)
        along = self._grid_height(x, s - step) - self._grid_height(x, s + step)
        return normalized(np.stack([across, np.full(x.shape, 2 * step), along], axis=-1))
