"""The road surface and its rails, one chunk at a time.

Markings are part of the surface instead of lying on it, so they cannot flicker.
"""

from dataclasses import dataclass
from functools import cache

import numpy as np

from modeling import GLOW, MATTE, Material, Mesh, block, loft, merge, shade

from .route import CHUNK_LENGTH, Route

CENTER_LINE = 0.09
LANE_POINTS = (CENTER_LINE, 0.85, 1.6, 2.35, 3.4)
TYRE_WEAR = np.array([1.1, 0.9, 1.06, 0.9, 1.1])
EDGE_LINE = (3.4, 3.58)
ASPHALT_EDGE = 4.0
KERB_EDGE = 4.3
SHOULDER_EDGE = 4.9
RAIL_OFFSET = 5.5

DASHES_PER_CHUNK = 8
DASH_LENGTH = 4.0

#: Each chunk runs this far into the next, so that rounding opens no crack between them.
OVERLAP = 0.04


@dataclass(frozen=True, eq=False)
class Bar:
    """A cross-section of (outward, up) points, rising on the road's side, drawn along a rail."""

    section: tuple
    color: str | list
    material: Material = MATTE


@dataclass(frozen=True, eq=False)
class Rail:
    bars: tuple
    post: Mesh
    posts_per_chunk: int = 20


@dataclass(frozen=True, eq=False)
class Road:
    rail: Rail
    asphalt: str = "#565b71"
    dashes: str = "#ffd23c"
    edge_line: str = "#ffffff"
    #: The kerb alternates between these.
    kerb: tuple = ("#e8cf98", "#e2c68c")
    shoulder: str = "#e8cf98"
    markings: Material = MATTE

    @cache
    def surface(self, bend):
        route = Route((bend,))
        starts = np.arange(DASHES_PER_CHUNK) * CHUNK_LENGTH / DASHES_PER_CHUNK
        rows = np.append(np.column_stack([starts, starts + DASH_LENGTH]), CHUNK_LENGTH + OVERLAP)

        def strip(across, color, material=MATTE, along=rows):
            points = route.point(np.array(across), along[:, np.newaxis])
            return loft(points, color, material).facing((0, 1, 0))

        def dashed(across, colors, materials=(MATTE, MATTE)):
            return merge(
                strip(across, colors[row % 2], materials[row % 2], rows[row : row + 2])
                for row in range(len(rows) - 1)
            )

        unworn = shade(self.asphalt, TYRE_WEAR[0])
        strips = [
            dashed((-CENTER_LINE, CENTER_LINE), (self.dashes, unworn), (self.markings, MATTE))
        ]
        for side in (-1, 1):
            strips += [
                strip(side * np.array(LANE_POINTS), shade(self.asphalt, TYRE_WEAR)),
                strip(side * np.array(EDGE_LINE), self.edge_line, self.markings),
                strip((side * EDGE_LINE[1], side * ASPHALT_EDGE), unworn),
                dashed((side * ASPHALT_EDGE, side * KERB_EDGE), self.kerb),
                strip((side * KERB_EDGE, side * SHOULDER_EDGE), self.shoulder),
            ]
        return merge(strips)

    @cache
    def rails(self, bend):
        return self._right_rail(bend) + self._right_rail(-bend).mirrored()

    def _right_rail(self, bend):
        route = Route((bend,))
        rows = np.linspace(0, CHUNK_LENGTH + OVERLAP, 6)[:, np.newaxis]

        parts = []
        for bar in self.rail.bars:
            outward, up = np.array(bar.section).T
            points = route.point(RAIL_OFFSET + outward, rows, up)
            parts.append(loft(points, bar.color, bar.material).flipped())
        for s in np.linspace(0, CHUNK_LENGTH, self.rail.posts_per_chunk, endpoint=False):
            parts.append(self.rail.post.moved(*route.point(RAIL_OFFSET, s)))
        return merge(parts)


def plank(bottom, top, color, material=MATTE, thickness=0.08):
    return Bar(((0, bottom), (0, top), (thickness, top), (thickness, bottom)), color, material)


def guard_rail(steel="#e4ebf5", post="#8791a6"):
    wave = ((0.06, 0.42), (0, 0.5), (0.06, 0.59), (0, 0.68), (0.07, 0.77), (0.08, 0.42))
    return Rail((Bar(wave, steel),), block((0.12, 0.8, 0.12), post).moved(x=0.14))


def fence(planks, post):
    bars = (plank(0.32, 0.48, planks), plank(0.7, 0.86, planks))
    return Rail(bars, block((0.18, 1.05, 0.18), post).moved(x=0.12))


def wall(face, coping, pier, glowing=False):
    body = Bar(((-0.05, 0), (0.08, 0.25), (0.1, 0.62), (0.4, 0.62), (0.5, 0)), face)
    top = plank(0.62, 0.74, coping, GLOW if glowing else MATTE, thickness=0.45)
    return Rail((body, top), block((0.66, 0.92, 0.5), pier).moved(x=0.23), posts_per_chunk=10)
