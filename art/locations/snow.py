"""A winter valley of laden firs, with chalets, a cable car, snowmen and arches of ice."""

import numpy as np

from modeling import (
    GLOW,
    Material,
    Sky,
    beam,
    block,
    box,
    cylinder,
    lathe,
    merge,
    mix,
    sphere,
    tube,
)

from .backdrop import AROUND
from .location import Location
from .props import buildings, nature, roadside
from .road import Road, guard_rail
from .terrain import Terrain, Water, beyond, patch, waves

SNOW = "#ffffff"
RED = "#f0382c"
COAL = "#2a2e40"
ICE = Material("Ice", emission=0.25)
ICE_COLORS = ("#2098f0", "#b4f4ff")
POND = ((22, 1620), (16, 60))
VILLAGE = ((0, 260), (60, 130))


def relief(x, s):
    slopes = beyond(x, 8, 42) * (7 + 3.5 * waves(x, s, 60)) + beyond(x, 40, 130) * 10
    drifts = 0.5 + 0.35 * waves(x, s, 18, seed=3)
    pond = patch(x, s, *POND)
    return (slopes * (1 - 0.75 * patch(x, s, *VILLAGE)) + drifts) * (1 - pond) - 2.2 * pond


def snowfield(x, s, _height):
    return mix("#d4e4fc", SNOW, 0.65 + 0.6 * waves(x, s, 24, seed=1))


def laden_fir(tiers, sides):
    """Each tier is a green skirt under a cap of snow."""
    parts = [nature.trunk(0.24, 1.6)]
    for tier in range(tiers):
        bottom, radius = 1.0 + 5.4 * tier / tiers, 2.0 - 1.6 * tier / tiers
        rise = 5.4 / tiers + 0.9
        snow_line = (radius * 0.74, bottom + rise * 0.3)
        parts.append(lathe([(radius, bottom), snow_line], ["#14705c", "#2aa078"], sides=sides))
        parts.append(lathe([snow_line, (0, bottom + rise)], SNOW, sides=sides))
    return merge(parts)


def chalet(wall):
    window = buildings.framed_window("#fff0d8", "#ffd060", GLOW)
    body = buildings.house((7, 4.6, 7), 2.8, wall, "#6b4029", window)
    blanket = buildings.gable_roof(7, 7, 2.8, SNOW, 0.5, 0.75).moved(y=4.9)
    balcony = box((7.4, 0.7, 0.9), "#6b4029").moved(0, 3.0, -3.9)
    return body + blanket + balcony + buildings.chimney().moved(1.8, 6.2)


def snowman():
    body = merge(
        sphere(r, SNOW, sides=8, rings=5).moved(y=y)
        for r, y in ((0.9, 0.65), (0.66, 1.8), (0.48, 2.7))
    )
    hat = cylinder(0.52, 0.07, COAL, sides=6) + cylinder(0.32, 0.55, COAL, sides=6)
    nose = lathe([(0.1, 0), (0, 0.55)], "#ff7a1a", sides=4).rotated(pitch=-90).moved(0, 2.68, -0.42)
    eyes = box((0.1, 0.1, 0.1), COAL).moved(0.17, 2.84, -0.4).symmetric()
    arms = beam((0.5, 1.9, 0), (1.4, 2.5, 0), 0.08, nature.BARK).symmetric()
    scarf = cylinder(0.5, 0.2, RED, sides=8).moved(y=2.22) + box((0.22, 0.6, 0.1), RED).moved(
        0.25, 2, -0.62
    )
    return body + hat.moved(y=3.08) + nose + eyes + arms + scarf


def cable_car():
    pylon = buildings.trestle(3, 1.2, 16, RED, 4, 0.3) + box((1.2, 0.5, 5), RED).moved(y=16)
    parts = [pylon.moved(x=x) for x in (-13, 13)]
    for z, cabins in ((-2, ((-6.5, RED), (6.5, "#1f86f0"))), (2, ((0, "#ffc400"),))):
        path = [(-60, 10, z), *roadside.sagging((-13, 16, z), (13, 16, z), 1.2), (60, 10, z)]
        parts.append(roadside.wire(path, 0.07))
        for x, color in cabins:
            cabin = box((2.4, 2.2, 1.8), color) + box((2.0, 0.8, 1.95), "#bfeaff").moved(y=0.35)
            cabin += block((2.5, 0.2, 1.9), SNOW).moved(y=1.1) + block((0.14, 2.7, 0.14), COAL)
            parts.append(cabin.moved(x, np.interp(abs(x), (0, 6.5), (14.8, 15.1)) - 2.7, z))
    return merge(parts)


def crystals():
    shard = lathe([(0.25, -0.4), (0.42, 1.7), (0, 2.5)], SNOW, ICE, sides=4).graded(*ICE_COLORS)
    return shard + shard.scaled(0.65).rotated(pitch=32).around(3)


def ice_arch():
    angles = np.radians(np.linspace(-8, 188, 11))
    path = np.column_stack([9 * np.cos(angles), 10.5 * np.sin(angles), np.zeros(11)])
    arch = tube(path, 2.0 - 1.0 * np.sin(angles), SNOW, ICE, 5, smooth=False).graded(*ICE_COLORS)
    icicle = lathe([(0, -2.6), (0.5, 0)], ICE_COLORS[::-1], ICE, sides=4)
    hanging = np.radians(np.linspace(58, 122, 8))
    for index, angle in enumerate(hanging):
        arch += icicle.scaled(1 - 0.3 * (index % 2)).moved(8.4 * np.cos(angle), 9.9 * np.sin(angle))
    return arch + CRYSTALS.scaled(1.8).moved(9.5, 0, -2.5).symmetric()


def igloo():
    dome = sphere(2.3, SNOW, sides=10, rings=8, smooth=False).graded("#9cc8f8", SNOW)
    porch = cylinder(1.15, 2, "#e6f2ff", sides=8, smooth=False) + cylinder(
        0.8, 2.05, "#2a4890", sides=8
    )
    return dome + porch.rotated(pitch=-90).moved(0, 0.2, -1.2)


SIGNS = roadside.chevron_signs(RED, SNOW)
CRYSTALS = crystals()
SNOWMAN = snowman()
CHALETS = [chalet(wall) for wall in ("#c07c40", "#d8483a", "#3c8cc8")]
NEAR_FIR, FAR_FIR = laden_fir(4, 6), laden_fir(3, 5)
FROSTED_TREE = nature.broadleaf(("#8cbcf0", SNOW), bark="#5c4a58")
MOUNDS = [
    nature.bush(("#c4dcfc", SNOW)),
    nature.rock(("#5c6890", "#f4f8ff"), 2),
    CRYSTALS.scaled(0.6),
]
MARKER = roadside.banded([(0.06, 0.45 * ring) for ring in range(6)], ["#ff6a1a", SNOW], sides=3)


def village(piece):
    for index, s in enumerate(range(190, 340, 24)):
        side = (-1) ** index
        piece.landmark(CHALETS[index % 3], side * 14, s, 7, yaw=side * 30)
    piece.landmark(SNOWMAN, 8, 172, 3, yaw=20)


def ski_resort(piece):
    piece.span(cable_car(), 200, 16)
    piece.landmark(SNOWMAN, -8, 330, 3, yaw=-20)
    piece.landmark(CHALETS[1], 14, 450, 7, yaw=30)


def glacier(piece):
    arch = ice_arch()
    for s in (130, 160, 190):
        piece.span(arch, s, 11)
    piece.landmark(igloo(), -10.5, 400, 4, yaw=-35)
    piece.landmark(SNOWMAN, -8, 388, 3, yaw=-20)


def scenery(piece):
    roadside.mark_bends(piece, SIGNS)
    piece.scatter([*[NEAR_FIR] * 5, FROSTED_TREE], 170, (8.2, 18), scale=(0.75, 1.35))
    piece.scatter([FAR_FIR], 200, (16, 60), scale=(1.0, 1.8))
    piece.scatter(MOUNDS, 170, (6.6, 10), scale=(0.7, 1.5))
    for x in (-6, 6):
        piece.line([MARKER], x, 25)


def skyline(backdrop):
    rock, snow = ("#6c84d0", "#a8bcf0"), ("#b0c0f5", "#fff6f8")
    peaks = [(-27, 62), (-13, 56), (-2, 72), (11, 52), (22, 68), (38, 54), (-41, 52)]
    for bearing, height in peaks + [(bearing, 58) for bearing in AROUND]:
        backdrop.add(backdrop.mountain(80, height, rock, snow, 0.42, 1.35), bearing, 335, mist=24)
    for bearing, height in ((-19, 25), (-7, 20), (7, 24), (20, 24)):
        backdrop.add(backdrop.mountain(50, height, snow), bearing, 260, mist=12)
    backdrop.clouds([(-10, 70, 5), (9, 68, 6), (-22, 78, 6)], "#d8dcfa")


LOCATION = Location(
    sky=Sky(
        top="#4a80ec",
        horizon="#e8ecff",
        sun_color="#fff0dc",
        sun_intensity=0.7,
        sun_direction=(-0.62, 0.6, -0.35),
        ambient_sky="#b4c4ec",
        ambient_ground="#a8b4d4",
    ),
    road=Road(
        guard_rail("#f0503c", "#6a7494"),
        asphalt="#5c6888",
        kerb=("#b4c4e4", "#c0d0ec"),
        shoulder="#eef4ff",
    ),
    terrain=Terrain(relief, snowfield, Water(foam=SNOW, shallow="#b0ecff", deep="#58b8f5")),
    landmarks=(village, ski_resort, glacier),
    scenery=scenery,
    skyline=skyline,
)
