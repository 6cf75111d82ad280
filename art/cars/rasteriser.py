"""A small software renderer with the game's shading, for pictures on a transparent ground."""

import struct
import zlib
from dataclasses import dataclass

import numpy as np

from modeling import normalized, rgba, smoothstep
from modeling.color import GAMMA

SUN_COLOR = np.array([0.78, 0.72, 0.6])
AMBIENT_SKY = np.array([0.5, 0.56, 0.7])
AMBIENT_GROUND = np.array([0.28, 0.26, 0.26])
REFLECTION_TOP, REFLECTION_HORIZON = rgba("#6fb4ff")[:3], rgba("#ffffff")[:3]
SUPERSAMPLING = 3
SHADOW_MAP_SIZE = 900


@dataclass(frozen=True)
class Camera:
    target: tuple
    yaw: float  # 0 looks at the nose, 90 at the right side
    pitch: float  # degrees above the horizon
    span: float  # metres that the picture's width covers at the target
    distance: float = 10.0

    def direction(self):
        """From the target to the eye."""
        yaw, pitch = np.radians((self.yaw, self.pitch))
        return np.array([np.sin(yaw) * np.cos(pitch), np.sin(pitch), np.cos(yaw) * np.cos(pitch)])

    def project(self, points, width, height):
        """Pixel x, pixel y and nearness (one over depth) of the points."""
        back = self.direction()
        right = normalized(np.cross(back, (0, 1, 0)))
        offsets = points - self.target
        nearness = 1 / (self.distance - offsets @ back)
        zoom = nearness * self.distance * width / self.span
        x, y = offsets @ right * zoom, offsets @ np.cross(right, back) * zoom
        return np.stack([width / 2 + x, height / 2 - y, nearness], axis=-1)


def _fragments(corners, width, height):
    """For each triangle in the picture: its index, its box of pixels, and its corners' weights."""
    low = np.maximum(np.floor(corners[..., :2].min(axis=1)), 0).astype(int)
    high = np.minimum(np.ceil(corners[..., :2].max(axis=1)), (width, height)).astype(int)
    flat = np.concatenate([corners[..., :2], np.ones((len(corners), 3, 1))], axis=2)
    for index in np.flatnonzero((high > low).all(axis=1) & (abs(np.linalg.det(flat)) > 1e-6)):
        (left, top), (right, bottom) = low[index], high[index]
        per_x, per_y, constant = np.linalg.inv(flat[index])[..., None, None]
        xs, ys = np.arange(left, right) + 0.5, np.arange(top, bottom)[:, None] + 0.5
        yield index, np.s_[top:bottom, left:right], per_x * xs + per_y * ys + constant


def _rasterise(corners, width, height):
    """The nearness, the triangle (-1 for none) and the corner weights at each pixel."""
    nearest, triangle = np.zeros((height, width)), np.full((height, width), -1)
    blend = np.zeros((height, width, 3))
    for index, box, weights in _fragments(corners, width, height):
        scaled = weights * corners[index, :, 2, None, None]
        nearness = scaled.sum(axis=0)
        wins = (weights.min(axis=0) >= -1e-6) & (nearness > nearest[box])
        nearest[box][wins], triangle[box][wins] = nearness[wins], index
        blend[box][wins] = (scaled[:, wins] / nearness[wins]).T
    return nearest, triangle, blend


def _sunlit(mesh, sun, points):
    """How much of the sun reaches each point."""
    size = SHADOW_MAP_SIZE
    nearest = _rasterise(sun.project(mesh.positions, size, size), size, size)[0]
    x, y, nearness = sun.project(points, size, size).T
    nearness = 1 / (1 / nearness - 0.025)
    taps = [
        nearest[np.clip(y + dy, 0, size - 1).astype(int), np.clip(x + dx, 0, size - 1).astype(int)]
        for dx in (-1.2, 0, 1.2)
        for dy in (-1.2, 0, 1.2)
    ]
    return np.mean(np.array(taps) < nearness, axis=0)


def _shade(albedo, normals, view, sun, sunlit, gloss, emission):
    def dot(first, second):
        return np.sum(first * second, axis=-1, keepdims=True)

    def mix(first, second, fraction):
        return first + (second - first) * fraction

    ambient = mix(AMBIENT_GROUND, AMBIENT_SKY, normals[:, 1:2] * 0.5 + 0.5)
    color = albedo * (ambient + SUN_COLOR * np.maximum(dot(normals, sun), 0) * sunlit)

    upwards = (view - 2 * dot(view, normals) * normals)[:, 1:2]
    above_horizon = smoothstep(-0.03, 0.05, upwards)
    sky = mix(REFLECTION_HORIZON, REFLECTION_TOP, smoothstep(0.02, 0.55, upwards))
    fresnel = (1 - np.clip(-dot(view, normals), 0, 1)) ** 3
    color *= 1 + 0.3 * np.minimum(gloss, 1) * (above_horizon - 0.65)
    mirror = np.minimum(gloss * (0.018 + 0.3 * fresnel), 1)
    color = mix(color, mix(AMBIENT_GROUND * 0.15, sky, above_horizon), mirror)

    highlight = np.maximum(dot(normals, normalized(sun - view)), 0)
    color += SUN_COLOR * gloss * sunlit * (0.7 * highlight**260 + 0.07 * highlight**18)
    return mix(color, albedo, emission)


def _draw_solid(mesh, camera, width, height):
    eye = camera.target + camera.direction() * camera.distance
    seen = mesh.where(np.sum(mesh.face_vectors() * (eye - mesh.centers()), axis=1) > 0)
    nearest, triangle, blend = _rasterise(
        camera.project(seen.positions, width, height), width, height
    )
    covered = triangle >= 0
    index, weights = triangle[covered], blend[covered][..., None]
    points, normals, colors = (
        np.sum(values[index] * weights, axis=1)
        for values in (seen.positions, seen.normals, seen.colors)
    )
    normals = normalized(normals)
    surfaces = np.array([(*rgba(m.color)[:3], m.gloss, m.emission) for m in seen.materials])[index]

    low, high = mesh.bounds()
    sun = Camera((low + high) / 2, camera.yaw + 28, 50, np.linalg.norm(high - low), 100)
    sunlit = _sunlit(mesh, sun, points + normals * 0.025)[:, None]

    albedo, view = colors[:, :3] * surfaces[:, :3], normalized(points - eye)
    image = np.zeros((height, width, 4))
    image[covered, :3] = _shade(
        albedo, normals, view, sun.direction(), sunlit, surfaces[:, 3:4], surfaces[:, 4:5]
    )
    image[covered, 3] = 1
    return image, nearest


def _draw_translucent(image, nearest, mesh, camera):
    height, width = nearest.shape
    corners = camera.project(mesh.positions, width, height)
    for index, box, weights in _fragments(corners, width, height):
        weights = weights.transpose(1, 2, 0)
        shows = (weights.min(axis=2) >= 0) & (weights @ corners[index, :, 2] > nearest[box])
        color = weights[shows] @ mesh.colors[index]
        opacity = color[:, 3:].copy()
        color[:, :3] *= opacity
        image[box][shows] = color + image[box][shows] * (1 - opacity)


def render(mesh, camera, width, height):
    """Rows of sRGB pixels with straight alpha, each channel from 0 to 1."""
    is_translucent = np.array([each.additive or each.blend for each in mesh.materials])
    size = width * SUPERSAMPLING, height * SUPERSAMPLING
    image, nearest = _draw_solid(mesh.where(~is_translucent), camera, *size)
    _draw_translucent(image, nearest, mesh.where(is_translucent), camera)

    image = (
        np.clip(image, 0, 1).reshape(height, SUPERSAMPLING, width, SUPERSAMPLING, 4).mean((1, 3))
    )
    image[..., :3] = np.minimum(image[..., :3] / np.maximum(image[..., 3:], 1e-6), 1) ** (1 / GAMMA)
    return image


def save_png(image, path):
    def chunk(kind, data):
        return (
            struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
        )

    height, width, _ = image.shape
    pixels = np.round(image * 255).astype(np.uint8).reshape(height, -1)
    # Each row is stored as its difference from the row above, which is PNG's filter 2.
    differences = np.diff(pixels, axis=0, prepend=np.zeros_like(pixels[:1]))
    rows = np.insert(differences, 0, 2, axis=1)

    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(
        b"\x89PNG\r\n\x1a\n"
        + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
        + chunk(b"IDAT", zlib.compress(rows.tobytes(), 9))
        + chunk(b"IEND", b"")
    )
