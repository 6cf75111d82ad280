"""Trees, bushes, flowers and rocks. Colours come in (dark, light) pairs, from bottom to top."""

from dataclasses import replace

import numpy as np

from modeling import lathe, loft, merge, mix, polygon, tube

BARK = "#84502f"
GREEN = ("#2f9a48", "#a5e04a")
FRESH_GREEN = ("#3aa648", "#9be456")
AUTUMN = ("#e0621e", "#ffc63a")
PINK = ("#ea5f98", "#ffd0e0")
FIR = ("#17845a", "#55ca70")
GRANITE = ("#8c8ca6", "#dcd8e2")


def blob(radius, colors, seed=0, sides=6, squash=1.0, roughness=0.1):
    """A faceted ball, the stuff of crowns, bushes and boulders."""
    latitudes = np.radians([-90, -32, 12, 52, 90])[:, np.newaxis]
    angles = (np.arange(sides) - 0.5 * np.arange(5)[:, np.newaxis]) * 2 * np.pi / sides
    radii = radius * np.random.default_rng(seed).uniform(1 - roughness, 1 + roughness, angles.shape)
    radii[[0, -1]] = radius * 0.92

    rings = radii * np.cos(latitudes)
    rows = [rings * np.sin(angles), radii * np.sin(latitudes) * squash, rings * np.cos(angles)]
    return loft(np.stack(rows, axis=-1), "#ffffff", closed=True).graded(*colors)


def trunk(radius, height, color=BARK):
    return lathe([(radius * 1.2, -0.8), (radius * 0.6, height)], color, sides=4)


def broadleaf(colors, seed=0, bark=BARK):
    crown = blob(1.75, colors, seed, 7).moved(y=4.0)
    crown += blob(1.2, colors, seed + 1, 5).moved(1.15, 2.95, 0.3)
    crown += blob(1.25, colors, seed + 2, 5).moved(-1.05, 3.15, -0.35)
    return trunk(0.3, 2.8, bark) + crown


def round_tree(colors, seed=0):
    """A cheap tree for the back rows."""
    return trunk(0.28, 2.2) + blob(2.0, colors, seed, 6, 1.1).moved(y=3.6)


def poplar(colors, seed=0):
    return trunk(0.22, 1.6) + blob(1.1, colors, seed, 6, 3.0).moved(y=4.0)


def conifer(colors=FIR, tiers=4, sides=6):
    profile, shades = [], []
    for tier in range(tiers):
        bottom, taper = 1.1 + 5.2 * tier / tiers, 1 - tier / tiers
        top = bottom + 5.2 / tiers + 0.45 if tier < tiers - 1 else 7.6
        profile += [(0.35 + 1.6 * taper, bottom), (0.85 * (taper - 1 / tiers), top)]
        shades += colors
    return trunk(0.24, 1.6) + lathe(profile, shades, sides=sides)


def palm(height=6.5, lean=1.3, leaves=("#1f9a4c", "#9be44c"), bark=("#a8703e", "#d8a864")):
    rise = np.linspace(0, 1, 5)
    path = np.column_stack([lean * rise**2, (height + 0.5) * rise - 0.5, np.zeros(5)])
    stem = tube(path, 0.3 - 0.14 * rise, mix(*bark, rise), sides=4, capped=False)

    spine = ((0, 0, 0.05), (1.1, 0.6, 0.55), (2.2, 0.35, 0.45), (3.0, -0.65, 0))
    rows = [[(-w, y - 0.45 * w, z), (w, y + 0.1 * w, z)] for z, y, w in spine]
    frond = loft(rows, mix(*leaves, np.linspace(0, 1, 4))[:, np.newaxis]).two_sided()
    crown = frond.around(5) + frond.scaled(0.75).rotated(pitch=-32, yaw=36).around(3)
    return stem + crown.moved(*path[-1])


def bush(colors, seed=0):
    mound = blob(0.8, colors, seed, 6, 0.8).moved(y=0.3)
    return mound.where(mound.positions[..., 1].min(axis=1) > -0.25)


def rock(colors=GRANITE, seed=0):
    return blob(0.75, colors, seed, 5, 0.8, 0.24).moved(y=0.18)


def tuft(colors, height=0.45):
    blade = polygon([(-0.07, 0, 0), (0.07, 0, 0), (0, height, 0.2)], [colors[0], *colors])
    return _lit_from_above(blade.two_sided().around(3))


def flower(color):
    bloom = lathe([(0, 0), (0.14, 0.24), (0, 0.3)], ["#3aa648", color, color], sides=3)
    return _lit_from_above(bloom)


def clump(meshes, count, radius, seed=0):
    """Several small things strewn over a disc, to be placed as one."""
    random = np.random.default_rng(seed)
    return merge(
        meshes[index % len(meshes)]
        .scaled(random.uniform(0.75, 1.25))
        .moved(z=radius * np.sqrt((index + 0.5) / count))
        .rotated(yaw=137.5 * index)
        for index in range(count)
    )


def flower_beds(*colors):
    return [clump([flower(color), flower(color), flower("#ffffff")], 7, 1.0) for color in colors]


def butte(radius, height, strata, seed=0, sides=7, waist=0.8):
    """A flat-topped rock in bands of colour, from the bottom up."""
    random = np.random.default_rng(seed)
    angles = (np.arange(sides) + random.uniform(-0.25, 0.25, sides)) * 2 * np.pi / sides
    plan = radius * random.uniform(0.85, 1.15, sides)
    levels = np.linspace(0, height, len(strata) + 1)
    levels[1:-1] += random.uniform(-0.3, 0.3, len(strata) - 1) * levels[1]
    levels[0] = -3.0

    rings = []
    for index, y in enumerate(levels):
        width = np.interp(index / len(strata), (0, 0.25, 1), (1.25, 0.95, waist))
        radii = plan * (width + 0.05 * (-1) ** index + random.uniform(-0.04, 0.04, sides))
        rings.append(np.column_stack([radii * np.sin(angles), [y] * sides, radii * np.cos(angles)]))

    bands = [loft(rings[i : i + 2], color, closed=True) for i, color in enumerate(strata)]
    return merge(bands) + polygon(rings[-1], strata[-1])


def _lit_from_above(mesh):
    """Lit like the ground that it grows on, instead of going dark on its shaded side."""
    return replace(mesh, normals=np.broadcast_to((0.0, 1.0, 0.0), mesh.normals.shape))
