"""Blocky italic capitals for signs, drawn as strokes on a grid 4 wide and 6 high."""

import numpy as np

from .material import MATTE
from .maths import normalized
from .mesh import merge
from .shapes import loft

GRID_HEIGHT = 6
HALF_STROKE = 0.72
GAP = 2.1
SLANT = 0.16

#: Strokes are separated by "|"; a point is its x digit and its y digit.
GLYPHS = {
    "A": "00 05 16 36 45 40|02 42",
    "C": "46 16 05 01 10 40",
    "D": "00 06 36 45 41 30 00",
    "E": "46 06 00 40|03 33",
    "F": "46 06 00|03 33",
    "G": "46 16 05 01 10 40 43 23",
    "H": "00 06|40 46|03 43",
    "I": "00 06",
    "K": "00 06|03 23 45 46|23 41 40",
    "L": "06 00 40",
    "M": "00 06 16 33 56 66 60",
    "N": "00 06 16 40 50 56",
    "O": "20 10 01 05 16 36 45 41 30 20",
    "P": "00 06 36 45 43 32 02",
    "R": "00 06 36 45 44 33 03|23 41 40",
    "S": "46 16 05 04 13 33 42 41 30 00",
    "T": "06 46|26 20",
    "U": "06 01 10 30 41 46",
}


def lettering(text, height, color, material=MATTE):
    """A word centred on the origin, readable from -z."""
    strokes = []
    cursor = 0.0
    for letter in text:
        paths = [
            np.array([(int(x), int(y)) for x, y in stroke.split()], float)
            for stroke in GLYPHS[letter].split("|")
        ]
        strokes += [_stroke(path, color, material).moved(x=cursor) for path in paths]
        cursor += max(path[:, 0].max() for path in paths) + GAP

    centered = merge(strokes).moved(x=(GAP - cursor) / 2, y=-GRID_HEIGHT / 2)
    italic = centered.transformed(np.array([[1, SLANT, 0], [0, 1, 0], [0, 0, 1]]))
    return italic.scaled(height / (GRID_HEIGHT + 2 * HALF_STROKE))


def _stroke(path, color, material):
    steps = normalized(np.diff(path, axis=0))
    path[0] -= steps[0] * HALF_STROKE
    path[-1] += steps[-1] * HALF_STROKE

    before, after = np.vstack([steps[:1], steps]), np.vstack([steps, steps[-1:]])
    mitres = (before + after) / (1 + (before * after).sum(axis=1, keepdims=True))
    sideways = mitres[:, ::-1] * (HALF_STROKE, -HALF_STROKE)
    edges = [np.pad(path + side * sideways, ((0, 0), (0, 1))) for side in (-1, 1)]
    return loft(edges, color, material).facing((0, 0, -1))
