"""The vocabulary of a car's face: each function returns a detail, which adds itself to a part.

A detail is called as `detail(shell, part)`. Outlines are convex and in the axes of their view:
(x, z) from the front and the rear, (y, z) from the side and (x, y) from the top.
"""

import numpy as np

from . import finishes as finish
from .body import DETAIL, HIGHLIGHT, LAYER_THICKNESS, PANEL
from .outlines import centred, ellipse, grown, rectangle, rounded, stroke, subdivided
from .surfaces import REAR, SIDE, TOP, UNROLLED, cut, disc, lifted, loft, solid, turned


def group(*details):
    def add(shell, part):
        for detail in details:
            detail(shell, part)

    return add


def mark(view, outline, look, layer=PANEL, on_cabin=False):
    """A flat patch of another finish."""
    return lambda shell, part: part.add_pair(shell.patch(view, outline, layer, on_cabin), look)


def top_mark(outline, look, layer=PANEL):
    """A mark from above that runs over both the body and the cabin."""
    return group(*(mark(TOP, outline, look, layer, on_cabin) for on_cabin in (False, True)))


def bezel(view, outline, look, width=0.022, height=0.024):
    """A raised frame around an outline."""

    def add(shell, part):
        inner = subdivided(grown(outline, 0), 0.2)
        rings = [
            [
                shell.hull.seen_from(view, point) + np.multiply(view.towards_viewer, rise)
                for point in grown(inner, margin)
            ]
            for margin, rise in ((-0.004, 0.004), (width * 0.4, height), (width, -0.002))
        ]
        frame = loft(rings, facing=view.towards_viewer, closed=True)
        spans_middle = view is not SIDE and inner[:, 0].min() < 0
        (part.add if spans_middle else part.add_pair)(frame, look)

    return add


def lamp(view, outline, look, border=0.02, radius=0.025):
    """A lens in a dark housing."""
    lens = rounded(outline, radius, smooth=False)
    return group(mark(view, grown(lens, border), finish.LENS), mark(view, lens, look, DETAIL))


def inset(view, outline, look):
    """A small lens or badge on top of a housing, a lamp or a grille."""
    return mark(view, outline, look, HIGHLIGHT)


def round_lamp(view, x, z, radius, look, rim=finish.CHROME, pupil=None):
    """A domed lens in a round bezel, which looks straight along the car."""

    def add(shell, part):
        axis = np.array(view.towards_viewer)
        sides = 14
        around = [shell.hull.seen_from(view, each) for each in ellipse(x, z, radius, sides=6)]
        depths = np.array(around) @ axis
        centre = np.array([x, 0, z]) + axis * (depths.max() + 0.014)
        housing = [(radius + 0.02, -np.ptp(depths) - 0.04), (radius + 0.018, 0), (radius, 0.008)]
        part.add_pair(turned(housing, centre, axis, sides), rim)
        part.add_pair(disc(centre + axis * 0.005, axis, radius, sides), finish.LENS)
        part.add_pair(turned([(radius - 0.013, 0.008), (0, 0.02)], centre, axis, sides), look)
        if pupil:
            part.add_pair(turned([(radius * 0.42, 0.018), (0, 0.024)], centre, axis, 8), pupil)

    return add


def grille(view, outline, bars=0, upright=False, bar=finish.GRAPHITE, frame=None, radius=0.035):
    """A dark opening with bars across it."""
    shape = rounded(outline, radius, smooth=False)
    low, high = shape.min(axis=0), shape.max(axis=0)

    def add(shell, part):
        opening = shell.patch(view, shape, PANEL + 0.5)
        part.add_pair(opening, finish.VOID)
        axis = 0 if upright else 1
        for at in np.linspace(low[axis], high[axis], bars + 2)[1:-1]:
            strip = np.array(rectangle(at - 0.008, at + 0.008, -9, 9))
            pieces = cut(opening, view, strip if upright else strip[:, ::-1])[0]
            part.add_pair(lifted(pieces, LAYER_THICKNESS), bar)
        if frame:
            bezel(view, shape, frame)(shell, part)

    return add


def number_plate(z, view=REAR, look=finish.WHITE):
    letters = [
        inset(view, rectangle(x, x + 0.045, z - 0.026, z + 0.026), finish.GRAPHITE)
        for x in (0.015, 0.075)
    ]
    return group(
        lamp(view, rectangle(-0.17, 0.17, z - 0.05, z + 0.05), look, 0.012, 0.01), *letters
    )


def valance(height, half_width=0.72, look=finish.PLASTIC):
    """The dark lower part of the tail."""
    return mark(REAR, centred((half_width + 0.2, 0.1), (half_width, height)), look)


def sill(height=0.09, look=finish.PLASTIC):
    def add(shell, part):
        front, rear = shell.body.axles
        mark(SIDE, rectangle(rear, front, 0, shell.body.floor + height), look)(shell, part)

    return add


def seam(view, *points):
    """A gap between two panels."""
    strokes = [stroke(start, end, 0.011) for start, end in zip(points, points[1:])]
    return group(*(mark(view, each, finish.PAINT_SHADOW, PANEL - 0.5) for each in strokes))


def door(front, rear, handle=finish.PLASTIC):
    def add(shell, part):
        low, top = shell.body.floor + 0.1, shell.belt(rear) - 0.02
        front_edge = (front - 0.04, shell.belt(front) - 0.02), (front, low + 0.3)
        rear_edge = (rear + 0.12, low), (rear, low + 0.3), (rear - 0.03, top)
        seam(SIDE, *front_edge, (front - 0.03, low))(shell, part)
        seam(SIDE, *rear_edge)(shell, part)
        if handle:
            grip = rectangle(rear + 0.06, rear + 0.23, top - 0.17, top - 0.135)
            mark(SIDE, grip, handle, DETAIL)(shell, part)

    return add


def louvres(levels, reach=0.85):
    """Slats across the back of the cabin."""
    slats = (rectangle(5 - reach, 5.1, level, level + 0.07) for level in levels)
    return group(*(mark(UNROLLED, slat, finish.BLACK, HIGHLIGHT + 1, True) for slat in slats))


def moulding(end_name, height, profile, look, reach=1.0):
    """A profile of (outwards, upwards) points drawn around the "nose" or the "tail"."""

    def add(shell, part):
        path, outwards = shell.contour(getattr(shell.body, end_name), height)
        if not shell.detailed:
            path, outwards = path[::2], outwards[::2]
        count = round(len(path) * reach)
        # It slims down along the flanks, so that it meets the wheel arch.
        depths = np.interp(np.arange(len(path)) / (len(path) - 1), (0.6, 1), (1, 0.45))
        rings = [
            [point + direction * out * depth + (0, 0, up) for out, up in profile]
            for point, direction, depth in zip(path[:count], outwards, depths)
        ]
        part.add(solid([np.multiply(ring, (-1, 1, 1)) for ring in rings[:0:-1]] + rings), look)

    return add


def bumper_bar(end_name, height, look=finish.CHROME, thickness=0.1):
    half = thickness / 2
    profile = [(-0.04, -half), (0.04, -half), (0.07, -half / 3), (0.06, half * 0.7), (-0.04, half)]
    return moulding(end_name, height, profile, look)


def chin(look=finish.PLASTIC, reach=0.06):
    """A thin lip under the nose."""

    def add(shell, part):
        profile = [(-0.1, -0.07), (reach, -0.07), (reach, -0.045), (-0.03, -0.005)]
        moulding("nose", shell.body.floor + 0.06, profile, look)(shell, part)

    return add


def fitting(polygons, look):
    """A solid piece, and its mirror image."""
    return lambda shell, part: part.add_pair(polygons, look)


def centre_fitting(polygons, look):
    return lambda shell, part: part.add(polygons, look)
