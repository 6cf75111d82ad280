"""Convex 2D outlines, the stencils through which lamps, grilles and stripes reach a body."""

import numpy as np

from modeling import normalized


def counter_clockwise(outline):
    points = np.asarray(outline, float)
    following = np.roll(points, -1, axis=0)
    area = np.sum(points[:, 0] * following[:, 1] - points[:, 1] * following[:, 0])
    return points if area > 0 else points[::-1]


def rectangle(left, right, bottom, top):
    return [(left, bottom), (right, bottom), (right, top), (left, top)]


def ellipse(x, y, radius, vertical_radius=None, sides=12):
    angles = np.linspace(0, 2 * np.pi, sides, endpoint=False)
    return np.c_[x + radius * np.cos(angles), y + (vertical_radius or radius) * np.sin(angles)]


def centred(*right_half):
    """An outline that spans the middle of the car, from its right half listed bottom to top."""
    return list(right_half) + [(-x, y) for x, y in reversed(right_half) if x > 0]


def stroke(start, end, width):
    """A straight line of some width."""
    start, end = np.asarray(start, float), np.asarray(end, float)
    along = normalized(end - start)
    across = np.array([-along[1], along[0]]) * width / 2
    return [start - across, end - across, end + across, start + across]


def rounded(outline, radius=0.035, smooth=True):
    """The outline with its corners rounded, or only cut off when not `smooth`."""
    points = np.asarray(outline, float)
    result = []
    for before, corner, after in zip(np.roll(points, 1, 0), points, np.roll(points, -1, 0)):
        entry, leave = (
            corner + normalized(edge) * min(radius, np.linalg.norm(edge) * 0.4)
            for edge in (before - corner, after - corner)
        )
        result += [entry, (entry + leave + 2 * corner) / 4, leave] if smooth else [entry, leave]
    return np.array(result)


def grown(outline, margin):
    """The outline with every edge moved outwards; a negative margin shrinks it."""
    points = counter_clockwise(outline)
    edges = normalized(np.roll(points, -1, axis=0) - points)
    normals = np.c_[edges[:, 1], -edges[:, 0]]
    mitres = normalized(normals + np.roll(normals, 1, axis=0))
    reach = np.maximum(np.sum(mitres * normals, axis=1, keepdims=True), 0.35)
    return points + mitres * margin / reach


def subdivided(outline, longest_edge):
    """The same outline with enough points on its edges to follow a curved surface."""
    points = np.asarray(outline, float)
    result = []
    for start, end in zip(points, np.roll(points, -1, axis=0)):
        steps = int(np.ceil(np.linalg.norm(end - start) / longest_edge))
        result += [start + (end - start) * step / steps for step in range(steps)]
    return np.array(result)
