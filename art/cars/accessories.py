"""Loads and fittings that belong to one vehicle, placed in that vehicle's measurements."""

from . import finishes as finish
from .details import centre_fitting, fitting, group, mark
from .outlines import rectangle
from .surfaces import SIDE, block, plate, tube, turned

STRAW = finish.trim("#f0c248")
TWINE = finish.trim("#9a6a22")
UP, BACK = (0, 0, 1), (0, -1, 0)


def _box(centre, size, look):
    return centre_fitting(block(centre, size), look)


def _box_pair(centre, size, look):
    return fitting(block(centre, size), look)


def milk_churn(x, y):
    profile = [(0.17, 0), (0.17, 0.3), (0.09, 0.4), (0.11, 0.48), (0, 0.5)]
    return centre_fitting(turned(profile, (x, y, 0.84), UP, 10, sharp=(1, 2, 3)), finish.STEEL)


def roof_rails(x, rear, front):
    def add(shell, part):
        feet = [(x, y, shell.skin.height(x, y) - 0.02) for y in (rear, front)]
        z = max(foot[2] for foot in feet) + 0.11
        path = [feet[0], (x, rear + 0.1, z), (x, front - 0.1, z), feet[1]]
        part.add_pair(tube(path, 0.025, 4), finish.STEEL)

    return add


RUNNING_BOARDS = _box_pair((0.95, 0, 0.3), (0.16, 1.6, 0.05), finish.PLASTIC)

_HOOP = [(0.7, -0.8, 0.85), (0.7, -0.8, 1.45), (0.58, -0.8, 1.62), (0, -0.8, 1.62)]
_BRACE = [(0.69, -0.8, 1.45), (0.7, -1.45, 0.83)]
ROLL_BAR = fitting(tube(_HOOP, 0.04) + tube(_BRACE, 0.034), finish.CHROME)

HAY_BALE = group(
    _box((-0.3, -1.7, 1.04), (0.55, 0.8, 0.4), STRAW),
    *(_box((-0.3, y, 1.04), (0.56, 0.035, 0.412), TWINE) for y in (-1.5, -1.9)),
)

_FIN = [(-0.4, 1.12), (-0.7, 1.26), (-2.25, 1.3), (-2.2, 0.85), (-1.0, 0.8)]
SHARK_FIN = centre_fitting(plate(_FIN, 0, 0.04), finish.PAINT)

_SIGN = [(-0.42, 1.44), (-0.38, 1.62), (-0.26, 1.62), (-0.2, 1.44)]
TAXI_SIGN = group(
    centre_fitting(plate(_SIGN, 0, 0.55), finish.WHITE),
    _box((0, -0.315, 1.55), (0.36, 0.185, 0.06), finish.BLACK),
)

_CHEQUER_CORNERS = [(-0.78 + 0.13 * step, 0.52 + 0.09 * (step % 2)) for step in range(12)]
TAXI_CHEQUERS = group(
    *(mark(SIDE, rectangle(y, y + 0.13, z, z + 0.09), finish.BLACK) for y, z in _CHEQUER_CORNERS)
)

_SPARE_HUB = (0, -2.1, 0.92)
SPARE_WHEEL = group(
    centre_fitting(turned([(0.32, 0), (0.32, 0.16), (0.2, 0.2)], _SPARE_HUB, BACK), finish.BLACK),
    centre_fitting(turned([(0.2, 0.2), (0, 0.21)], _SPARE_HUB, BACK), finish.PAINT),
)

LUGGAGE = group(
    _box((-0.15, -1.1, 2.05), (0.6, 0.9, 0.26), finish.ORANGE),
    _box((0.2, -0.2, 2.05), (0.55, 0.7, 0.22), finish.YELLOW),
)

_WIND_DEFLECTOR = [(0.78, 2.1), (0.78, 2.62), (1.2, 2.52), (1.9, 2.1)]
_CARGO_STRIPES = group(
    _box((0, -1.0, 1.75), (2.1, 2.9, 0.5), finish.PAINT),
    _box((0, -1.0, 1.38), (2.1, 2.9, 0.1), finish.ORANGE),
)
_CARGO_DOORS = group(
    _box((0, -2.73, 1.82), (0.025, 0.02, 1.55), finish.GRAPHITE),
    *(_box_pair((x, -2.735, 1.82), (0.04, 0.03, 1.55), finish.STEEL) for x in (0.3, 1.03)),
    *(_box_pair((0.92, -2.74, z), (0.2, 0.03, 0.06), finish.GRAPHITE) for z in (1.3, 2.3)),
    _box_pair((0.62, -2.735, 1.13), (0.4, 0.02, 0.07), finish.RED),
)
CARGO_BOX = group(
    _box((0, -0.98, 1.83), (2.08, 3.5, 1.66), finish.WHITE),
    *(_box((0, -0.98, z), (2.12, 3.54, 0.07), finish.STEEL) for z in (1.02, 2.615)),
    centre_fitting(plate(_WIND_DEFLECTOR, 0, 1.45), finish.PAINT),
    _CARGO_STRIPES,
    _CARGO_DOORS,
)
