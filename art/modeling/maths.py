"""Small numeric helpers."""

import numpy as np


def normalized(vectors):
    """Unit vectors along the last axis; a zero vector stays zero."""
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def smoothstep(start, end, value):
    """0 at `start`, 1 at `end`, eased in between and clamped outside."""
    t = np.clip((np.asarray(value, float) - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def rotation_matrix(pitch=0.0, yaw=0.0, roll=0.0):
    """Roll, then pitch, then yaw, as in the game.

    Yaw turns +z towards +x, pitch turns +z down, and roll turns +x up.
    """
    angles = np.radians([pitch, yaw, roll])
    (cos_x, cos_y, cos_z), (sin_x, sin_y, sin_z) = np.cos(angles), np.sin(angles)
    about_x = np.array([[1, 0, 0], [0, cos_x, -sin_x], [0, sin_x, cos_x]])
    about_y = np.array([[cos_y, 0, sin_y], [0, 1, 0], [-sin_y, 0, cos_y]])
    about_z = np.array([[cos_z, -sin_z, 0], [sin_z, cos_z, 0], [0, 0, 1]])
    return about_y @ about_x @ about_z


def smooth_curve(keys):
    """A function through the (x, y) keys that never overshoots them; level outside their span."""
    xs, ys = np.array(keys, float).T
    slopes = np.diff(ys) / np.diff(xs)
    products = slopes[1:] * slopes[:-1]
    inner = np.divide(
        2 * products, slopes[1:] + slopes[:-1], out=np.zeros_like(products), where=products > 0
    )
    tangents = np.concatenate([slopes[:1], inner, slopes[-1:]])

    def evaluate(x):
        x = np.clip(x, xs[0], xs[-1])
        i = np.minimum(np.searchsorted(xs, x, "right") - 1, len(xs) - 2)
        span = xs[i + 1] - xs[i]
        t = (x - xs[i]) / span
        leaving = (ys[i] * (1 + 2 * t) + span * tangents[i] * t) * (1 - t) ** 2
        arriving = (ys[i + 1] * (3 - 2 * t) + span * tangents[i + 1] * (t - 1)) * t**2
        return leaving + arriving

    return evaluate
