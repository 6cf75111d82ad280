"""Primitives and lofts. Solids face outward; `Mesh.facing` and `Mesh.outward` orient the rest."""

import numpy as np

from .color import rgba
from .material import MATTE
from .maths import normalized
from .mesh import Mesh


def polygon(points, color, material=MATTE):
    """A flat outline, convex or not, that faces whoever sees its points run clockwise.

    `color` is one colour or one for each point.
    """
    points = np.asarray(points, float)
    colors = np.broadcast_to(rgba(color), (len(points), 4))
    corners = _triangulate(points)
    return Mesh.of(points[corners], colors[corners], material)


def loft(rows, color, material=MATTE, closed=False, smooth=False, capped=False):
    """A skin over rows of equally many points.

    It faces along cross(direction within a row, direction from row to row). `closed` joins each
    row into a ring and `capped` fills the first and the last. `color` is one colour, one for
    each point of a row, or an array that broadcasts to (rows, points, rgba).
    """
    rows = np.asarray(rows, float)
    colors = np.broadcast_to(rgba(color), rows.shape[:2] + (4,))
    skin = Mesh.of(_grid_triangles(rows, closed), _grid_triangles(colors, closed), material)
    if smooth:
        skin = skin.smooth()
    if not capped:
        return skin

    first = polygon(rows[0, ::-1], colors[0, ::-1], material)
    return skin + first + polygon(rows[-1], colors[-1], material)


def lathe(profile, color, material=MATTE, sides=12, smooth=False):
    """A profile of (radius, y) points turned about the y axis.

    A rising profile faces outward, one that runs towards the axis faces up. `color` is one
    colour or one for each point of the profile.
    """
    angles = np.arange(sides) * 2 * np.pi / sides
    rings = [
        np.column_stack([radius * np.sin(angles), np.full(sides, y), radius * np.cos(angles)])
        for radius, y in profile
    ]
    return loft(rings, rgba(color).reshape(-1, 1, 4), material, closed=True, smooth=smooth)


def cylinder(radius, height, color, material=MATTE, sides=12, smooth=True):
    """A closed cylinder that stands on the origin."""
    profile = [(0, 0), (radius, 0), (radius, height), (0, height)]
    return lathe(profile, color, material, sides, smooth)


def sphere(radius, color, material=MATTE, sides=12, rings=6, smooth=True):
    angles = np.linspace(0, np.pi, rings + 1)
    profile = np.column_stack([np.sin(angles), -np.cos(angles)]) * radius
    return lathe(profile, color, material, sides, smooth)


def extrude(outline, depth, color, material=MATTE):
    """An outline of (x, y) points given a thickness along z, centred on z = 0."""
    rows = [[(x, y, z) for x, y in outline] for z in (-depth / 2, depth / 2)]
    return loft(rows, color, material, closed=True, capped=True).outward()


def box(size, color, material=MATTE):
    """A box of (width, height, length) centred on the origin."""
    x, y = size[0] / 2, size[1] / 2
    return extrude([(-x, -y), (x, -y), (x, y), (-x, y)], size[2], color, material)


def block(size, color, material=MATTE):
    """A box that stands on the origin and has no underside."""
    solid = box(size, color, material).moved(y=size[1] / 2)
    return solid.where(solid.face_vectors()[:, 1] > -1e-9)


def sticker(outline, color, material=MATTE):
    """An outline of (x, y) points that faces -z, towards a driver coming up the road."""
    return polygon([(x, y, 0) for x, y in outline], color, material).facing((0, 0, -1))


def panel(width, height, color, material=MATTE):
    """A rectangular sticker centred on the origin."""
    x, y = width / 2, height / 2
    return sticker([(-x, -y), (-x, y), (x, y), (x, -y)], color, material)


def disc(radius, color, material=MATTE, sides=12):
    """A round sticker centred on the origin."""
    return lathe([(radius, 0), (0, 0)], color, material, sides).rotated(pitch=-90)


def bevelled_box(size, bevel, color, material=MATTE):
    """A box centred on the origin with every edge cut back by `bevel`."""

    def ring(y, inset):
        x, z = size[0] / 2 - inset, size[2] / 2 - inset
        cut = bevel - inset / 2
        half = [(x - cut, z), (x, z - cut), (x, cut - z), (x - cut, -z)]
        return [(sign * across, y, sign * along) for sign in (1, -1) for across, along in half]

    top = size[1] / 2
    rows = [ring(-top, bevel), ring(bevel - top, 0), ring(top - bevel, 0), ring(top, bevel)]
    return loft(rows, color, material, closed=True, capped=True)


def tube(path, radius, color, material=MATTE, sides=6, smooth=True, capped=True):
    """A pipe along a path; `radius` and `color` are one value or one for each point."""
    path = np.asarray(path, float)
    tangents = normalized(np.gradient(_unit_steps(path), axis=0))
    angles = (np.arange(sides)[:, np.newaxis] + 0.5) * 2 * np.pi / sides
    across = np.eye(3)[np.argmin(np.abs(tangents[0]))]

    rings = []
    for point, tangent, size in zip(path, tangents, np.broadcast_to(radius, len(path))):
        across = normalized(across - tangent * (across @ tangent))
        circle = np.cos(angles) * across + np.sin(angles) * np.cross(tangent, across)
        rings.append(point + size * circle)
    colors = rgba(color).reshape(-1, 1, 4)
    return loft(rings, colors, material, closed=True, smooth=smooth, capped=capped)


def beam(start, end, thickness, color, material=MATTE, capped=True):
    """A square bar between two points."""
    return tube([start, end], thickness / np.sqrt(2), color, material, 4, False, capped)


def _unit_steps(path):
    """The path with every step one unit long, so that each bend is mitred evenly."""
    steps = normalized(np.diff(path, axis=0))
    return np.vstack([np.zeros(3), np.cumsum(steps, axis=0)])


def _grid_triangles(grid, closed):
    if closed:
        grid = np.concatenate([grid, grid[:, :1]], axis=1)

    here, beside, across, ahead = grid[:-1, :-1], grid[:-1, 1:], grid[1:, 1:], grid[1:, :-1]
    corners = np.stack([here, beside, across, here, across, ahead], axis=2)
    return corners.reshape(-1, 3, grid.shape[-1])


def _triangulate(points):
    """Indices of the triangles that fill an outline, found by clipping its ears."""
    normal = normalized(np.cross(points, np.roll(points, -1, axis=0)).sum(axis=0))

    def turn(start, end, others):
        return np.cross(points[end] - points[start], points[others] - points[start]) @ normal

    def is_ear(a, b, c):
        others = [index for index in remaining if index not in (a, b, c)]
        depth = np.minimum.reduce([turn(a, b, others), turn(b, c, others), turn(c, a, others)])
        return turn(a, b, c) > 0 and not (depth > -1e-12).any()

    remaining = list(range(len(points)))
    triangles = []
    while len(remaining) > 3:
        corners = list(zip(np.roll(remaining, 1), remaining, np.roll(remaining, -1)))
        ear = next((corner for corner in corners if is_ear(*corner)), corners[0])
        triangles.append(ear)
        remaining.remove(ear[1])
    return np.array(triangles + [remaining])
