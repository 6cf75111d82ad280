"""Smooth-shaded polygons: lofting them, cutting them with outlines and finding points on them.

A polygon is an array with one row for each corner. Besides its position and shading normal a
corner carries the direction in which layers lift off it, which stays smooth across creases so
that layers do not crack there, and its place on the loft that it came from.
"""

from dataclasses import dataclass

import numpy as np

import modeling
from modeling import normalized

from .outlines import counter_clockwise

POSITION, NORMAL, LIFT, PLACE = slice(0, 3), slice(3, 6), slice(6, 9), slice(9, 11)
MIRROR = np.array([-1, 1, 1, -1, 1, 1, -1, 1, 1, 1, 1])


@dataclass(frozen=True)
class View:
    """A direction from which outlines are projected: the columns that they are measured in."""

    axes: tuple
    towards_viewer: tuple = None


FRONT = View((0, 2), (0, 1, 0))
REAR = View((0, 2), (0, -1, 0))
SIDE = View((1, 2), (1, 0, 0))
TOP = View((0, 1), (0, 0, 1))
UNROLLED = View((9, 10))


def face(points, facing):
    """One flat convex polygon whose normal is on the side of `facing`."""
    points = np.asarray(points, float)
    normal = normalized(
        np.cross(points - points[0], np.roll(points, -1, 0) - points[0]).sum(axis=0)
    )
    normal = normal if normal @ facing >= 0 else -normal
    count = len(points)
    return [np.c_[points, np.tile(normal, (count, 2)), np.zeros((count, 2))]]


def loft(rows, facing=None, closed=False, sharp_rows=(), sharp_columns=(), places=None):
    """A skin over rows of points, smooth except along the sharp rows and columns.

    It faces away from its own middle unless `facing` is given. `closed` joins the last column
    to the first. Points on the car's centre plane are shaded to blend with their mirror image.
    """
    points = np.array(rows, float)
    if closed:
        points = np.concatenate([points, points[:, :1]], axis=1)
    if places is None:
        places = np.zeros(points.shape[:2] + (2,))

    areas = np.cross(points[1:, 1:] - points[:-1, :-1], points[:-1, 1:] - points[1:, :-1])
    if facing is None:
        facing = (points[1:, 1:] + points[:-1, :-1]) / 2 - points.mean(axis=(0, 1))
    normals = normalized(areas if np.sum(areas * facing) >= 0 else -areas)
    row_count, column_count = normals.shape[:2]

    def blended(row, column, around_rows, around_columns):
        total = sum(
            normals[r, c % column_count]
            for r in around_rows
            for c in around_columns
            if 0 <= r < row_count and (closed or 0 <= c < column_count)
        )
        on_centre_plane = not closed and abs(points[row, column, 0]) < 1e-9
        return normalized(total * (0, 1, 1) if on_centre_plane else total)

    def corner(row, column, quad_row, quad_column):
        rows_met, columns_met = (row - 1, row), (column - 1, column)
        lift = blended(row, column, rows_met, columns_met)
        is_sharp_column = (column % column_count if closed else column) in sharp_columns
        normal = lift
        if row in sharp_rows or is_sharp_column:
            normal = blended(
                row,
                column,
                (quad_row,) if row in sharp_rows else rows_met,
                (quad_column,) if is_sharp_column else columns_met,
            )
        return np.concatenate([points[row, column], normal, lift, places[row, column]])

    return [
        np.array([corner(r + dr, c + dc, r, c) for dr, dc in ((0, 0), (1, 0), (1, 1), (0, 1))])
        for r in range(row_count)
        for c in range(column_count)
    ]


def solid(rings, sharp_columns=None, sharp_rows=()):
    """A closed body through convex rings; every edge along it is sharp unless some are listed."""
    rings = np.array(rings, float)
    if sharp_columns is None:
        sharp_columns = range(rings.shape[1])
    centres = rings.mean(axis=1)
    outwards = (rings - centres[:, None])[:-1]
    return (
        loft(rings, outwards, True, sharp_rows, sharp_columns)
        + face(rings[0], centres[0] - centres[1])
        + face(rings[-1], centres[-1] - centres[-2])
    )


def plate(side_outline, x, thickness):
    """An upright plate along the car, from its (y, z) outline."""
    return solid([[(x + side * thickness / 2, y, z) for y, z in side_outline] for side in (-1, 1)])


def block(centre, size):
    (x, y, z), (width, length, height) = centre, size
    corners = ((-1, -1), (1, -1), (1, 1), (-1, 1))
    return plate([(y + a * length / 2, z + b * height / 2) for a, b in corners], x, width)


def _ring(axis, sides):
    """Unit offsets around an axis."""
    reference = (0, 0, 1) if abs(axis[2]) < 0.9 else (0, 1, 0)
    across = normalized(np.cross(axis, reference))
    angles = np.linspace(0, 2 * np.pi, sides, endpoint=False)[:, None]
    return np.cos(angles) * across + np.sin(angles) * np.cross(across, axis)


def turned(profile, centre, axis, sides=12, sharp=()):
    """A shape of revolution from (radius, distance along the axis) pairs.

    A profile that advances along the axis faces outwards; one that closes in faces along it.
    """
    axis, profile = normalized(axis), np.array(profile, float)
    ring = _ring(axis, sides)
    rows = [np.add(centre, ring * radius + axis * distance) for radius, distance in profile]
    facing = np.array([ring * along - axis * out for out, along in np.diff(profile, axis=0)])
    return loft(rows, facing, closed=True, sharp_rows=sharp)


def disc(centre, axis, radius, sides=12):
    return face(np.add(centre, _ring(normalized(axis), sides) * radius), axis)


def tube(path, radius, sides=6):
    """A round bar bent along a path."""
    mesh = modeling.tube(path, radius, "#ffffff", sides=sides)
    places = np.zeros((len(mesh), 3, 2))
    return list(np.concatenate([mesh.positions, mesh.normals, mesh.normals, places], axis=2))


def flattened(quads, tolerance=0.004):
    """The quads, with the warped ones split in two, so that patches cut from them lie true."""
    result = []
    for quad in quads:
        a, b, c, d = quad[:, POSITION]
        is_warped = abs(normalized(np.cross(c - a, d - b)) @ (b - a)) > tolerance
        result += [quad[[0, 1, 2]], quad[[0, 2, 3]]] if is_warped else [quad]
    return result


def mirrored(polygons):
    return [polygon * MIRROR for polygon in polygons]


def lifted(polygons, distance):
    result = [polygon.copy() for polygon in polygons]
    for polygon in result:
        polygon[:, POSITION] += polygon[:, LIFT] * distance
    return result


def _keep_positive(polygon, distances):
    if distances.min() >= 0:
        return polygon
    if distances.max() <= 1e-9:
        return None

    corners = []
    for index, here in enumerate(distances):
        following = (index + 1) % len(polygon)
        there = distances[following]
        if here >= 0:
            corners.append(polygon[index])
        if here * there < 0:
            step = polygon[following] - polygon[index]
            corners.append(polygon[index] + step * here / (here - there))
    return np.array(corners)


def cut(polygons, view, outline):
    """The pieces of the polygons inside a convex outline, and the pieces outside it."""
    outline = counter_clockwise(outline)
    low, high = outline.min(axis=0), outline.max(axis=0)
    edges = np.roll(outline, -1, axis=0) - outline
    inwards = np.c_[-edges[:, 1], edges[:, 0]]

    inside, outside = [], []
    for polygon in polygons:
        flat = polygon[:, view.axes]
        remainder, offcuts = polygon, []
        if (flat.max(axis=0) < low).any() or (flat.min(axis=0) > high).any():
            remainder = None
        for start, direction in zip(outline, inwards):
            if remainder is None:
                break
            distances = (remainder[:, view.axes] - start) @ direction
            if distances.min() < -1e-9:
                offcuts.append(_keep_positive(remainder, -distances))
                remainder = _keep_positive(remainder, distances)

        if remainder is None:
            outside.append(polygon)
        else:
            inside.append(remainder)
            outside += offcuts
    return inside, outside


def triangulated(polygons):
    """The polygons as triangles that wind counter-clockwise about their normals."""
    fans = [polygon[[0, i, i + 1]] for polygon in polygons for i in range(1, len(polygon) - 1)]
    triangles = np.array(fans).reshape(-1, 3, len(MIRROR))
    a, b, c = triangles[:, :, POSITION].transpose(1, 0, 2)
    areas = np.cross(b - a, c - a)
    is_reversed = np.sum(areas * triangles[:, :, NORMAL].sum(axis=1), axis=1) < 0
    triangles[is_reversed] = triangles[is_reversed, ::-1]
    return triangles[np.linalg.norm(areas, axis=1) > 2e-6]


class Probe:
    """Finds points on the outside of a symmetric skin, given its right half."""

    def __init__(self, right_half):
        self._triangles = triangulated(right_half + mirrored(right_half))

    def outermost(self, origin, direction):
        """The last point at which a line leaves the skin; the nearest corner if it misses."""
        origin, direction = np.asarray(origin, float), normalized(direction)
        a, b, c = self._triangles[:, :, POSITION].transpose(1, 0, 2)
        across, offset = np.cross(direction, c - a), origin - a
        lever = np.cross(offset, b - a)
        determinant = np.sum((b - a) * across, axis=1) + 1e-15
        u = np.sum(offset * across, axis=1) / determinant
        v = lever @ direction / determinant
        distances = np.sum((c - a) * lever, axis=1) / determinant

        hits = distances[(u >= -1e-6) & (v >= -1e-6) & (u + v <= 1 + 1e-6)]
        if len(hits) == 0:
            corners = self._triangles[:, :, POSITION].reshape(-1, 3) - origin
            corners = corners[corners @ direction > 0]
            misses = np.linalg.norm(np.cross(corners, direction), axis=1)
            hits = corners[[misses.argmin()]] @ direction
        return origin + direction * hits.max()

    def seen_from(self, view, point):
        """The point of the skin that appears at a 2D point of a view."""
        origin = np.zeros(3)
        origin[list(view.axes)] = point
        return self.outermost(origin, view.towards_viewer)

    def height(self, x, y):
        return self.seen_from(TOP, (x, y))[2]
