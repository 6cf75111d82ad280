"""A palm-lined shore: beach and sea on the left, white villas on the right, and a red bridge."""

import numpy as np

from modeling import (
    GLOW,
    Sky,
    beam,
    block,
    box,
    cylinder,
    extrude,
    lathe,
    merge,
    mix,
    panel,
    smoothstep,
    sphere,
    tube,
)

from .backdrop import AROUND
from .location import Location
from .props import buildings, nature, roadside
from .road import Road, fence
from .route import LEFT, RIGHT
from .terrain import Terrain, Water, patch, waves

WHITE = "#ffffff"
BRIDGE_RED = "#f5432c"
BRIDGE_MIDDLE = 300
BRIDGE_SPAN = 100
SOUND = ((0, 600 + BRIDGE_MIDDLE), (900, 135))
HEADLAND = ((-24, 260), (17, 36))


def relief(x, s):
    shore = 11.6 + 1.6 * waves(0, s, 90)
    seabed = -np.clip((-x - 7) / (shore - 7) * 0.8, 0, 4.5)
    hills = smoothstep(9, 50, x) * (10 + 4 * waves(x, s, 80))
    sound = patch(x, s, *SOUND)
    return (seabed + hills) * (1 - sound) - 4.5 * sound + 4 * patch(x, s, *HEADLAND)


def ground(x, s, height):
    sand = mix("#ffe6a8", "#f0cc88", -height / 0.8)
    grass = mix("#58c04a", "#9ade54", 0.5 + 0.6 * waves(x, s, 30, seed=1))
    return mix(sand, grass, np.maximum(smoothstep(5, 9, x) * (height > -0.3), height - 0.4))


def lighthouse():
    profile = [(2.5 - 0.16 * ring, 2.8 * ring - 2) for ring in range(7)]
    tower = roadside.banded(profile, [WHITE, BRIDGE_RED], sides=12)
    top = cylinder(2.3, 0.4, "#2a3568") + cylinder(1.2, 2.2, "#fff2a0", GLOW)
    top += lathe([(0, 0), (1.7, 0), (0, 1.5)], BRIDGE_RED).moved(y=2.2)
    keeper = buildings.house((5, 3, 5), 2, WHITE, BRIDGE_RED).moved(4.2, 0, 1)
    return tower + top.moved(y=14.8) + keeper


def villa(roof, domed=False):
    window = buildings.framed_window("#2a86f0")
    if not domed:
        return buildings.house((6.5, 5.4, 6), 1.7, "#fff6e4", roof, window, "#2a86f0")

    def facade(length):
        return buildings.repeated(window, length, 2.4).moved(y=2.2)

    body = buildings.walls(6, 4.2, 6, WHITE) + buildings.on_walls(6, 6, facade)
    return (
        body + sphere(2.3, roof, sides=8, rings=4).moved(y=4.6) + cylinder(2.4, 4.8, WHITE, sides=8)
    )


def beach_hut(color, footing=1.0):
    hut = extrude(
        [(-1.2, -footing), (-1.2, 2.2), (0, 3.3), (1.2, 2.2), (1.2, -footing)], 2.6, color
    )
    door = panel(1.0, 1.8, WHITE).moved(y=0.95, z=-1.4)
    return hut + door + buildings.gable_roof(2.4, 2.6, 1.1, WHITE, 0.2, 0.25).moved(y=2.2)


def parasol(color):
    shade = roadside.striped([(1.4, 1.9), (0.8, 2.35), (0, 2.55)], [color, WHITE], sides=8)
    towel = block((0.9, 0.14, 1.9), color).moved(0.9, 0, -0.4)
    return shade + block((0.08, 2.3, 0.08), WHITE) + towel


def lifeguard_tower():
    cabin = beach_hut("#ffd23c", footing=0)
    deck = box((3.6, 0.2, 3.8), BRIDGE_RED)
    return buildings.trestle(3.4, 2.6, 2.6, WHITE, 1) + (cabin + deck).moved(y=2.6)


def bridge_tower():
    leg = block((1.3, 27, 1.6), BRIDGE_RED).moved(7.2, -3) + block((2.8, 4, 3.4), "#d6d2dc").moved(
        7.6, -3
    )
    braces = merge(box((14, 1.4, 1.1), BRIDGE_RED).moved(y=y) for y in (9.5, 16, 22.4))
    return leg.symmetric() + braces


def bridge_cables(route):
    """Measured from the middle of the bridge, and bent to follow the road."""
    along = np.linspace(-BRIDGE_SPAN, BRIDGE_SPAN, 33)
    heights = 1.2 + 22 * (1 - np.abs(np.abs(along) / (BRIDGE_SPAN / 2) - 1)) ** 1.8
    parts = []
    for x in (-7.2, 7.2):
        path = route.point(x, BRIDGE_MIDDLE + along, heights)
        parts.append(tube(path, 0.22, BRIDGE_RED, sides=4))
        parts.append(tube(path * (1, 0, 1), 0.6, BRIDGE_RED, sides=4, smooth=False))
        parts += [beam(top * (1, 0, 1), top, 0.1, "#ff8a70", capped=False) for top in path]

    centered = merge(parts).moved(*-route.point(0, BRIDGE_MIDDLE))
    return centered.rotated(yaw=-np.degrees(route.heading(BRIDGE_MIDDLE)))


SIGNS = roadside.chevron_signs("#1f86f0", WHITE)
PALMS = [nature.palm(), nature.palm(8, 2.0), nature.palm(5.2, 0.7)]
VILLAS = [villa("#f5773a"), villa("#f5773a"), villa("#2a86f0", domed=True)]
HUTS = [beach_hut(color) for color in ("#ff6a8a", "#19c2b0", "#ffc400", "#4c9cff")]
PARASOLS = [parasol(color) for color in ("#ff4a4a", "#ffb400", "#1f9cf0")]
BOATS = [roadside.sailboat(color) for color in ("#ff5a3c", "#ffd23c", "#ff7ac8")]
HILL_TREES = [nature.round_tree(nature.GREEN), nature.poplar(nature.FIR)]
SHRUBS = [
    nature.bush(nature.GREEN),
    nature.bush(("#d0307e", "#ff9ad0"), 1),
    nature.bush(nature.FRESH_GREEN, 2),
]
SEA_ROCKS = [nature.rock(("#8a7f94", "#e6d8cc"), seed).scaled((1, 1.5, 1)) for seed in (1, 2)]
FLOWERS = nature.flower_beds("#ff5a7a", "#ffb020")
BEACH_GRASS = [nature.clump([nature.tuft(("#6cb844", "#d0ec70"), 0.6)], 3, 0.5)]


def headland(piece):
    piece.landmark(lighthouse(), -24, 260, 8)
    piece.landmark(lifeguard_tower(), -9.2, 470, 4, yaw=-30)


def bridge(piece):
    tower = bridge_tower()
    for offset in (-BRIDGE_SPAN / 2, BRIDGE_SPAN / 2):
        piece.span(tower, BRIDGE_MIDDLE + offset, 8)
    piece.place(bridge_cables(piece.route), 0, BRIDGE_MIDDLE, y=0)
    for offset in range(-BRIDGE_SPAN, BRIDGE_SPAN + 1, 10):
        piece.clear(0, BRIDGE_MIDDLE + offset, 12)


def resort(piece):
    for index in range(8):
        piece.landmark(HUTS[index % len(HUTS)], -8.6, 150 + 8 * index, 3, yaw=-50)
    piece.landmark(lifeguard_tower(), -9.2, 400, 4, yaw=-30)
    sign = roadside.signboard("SURF", (5, 2.4), 4.2, "#19c2b0", WHITE)
    piece.landmark(sign, 9, 330, 4, yaw=15)


def scenery(piece):
    roadside.mark_bends(piece, SIGNS)
    for s in range(20, 600, 26):
        x = piece.random.uniform(16, 40)
        if piece.ground(x, s) > 0.3:
            piece.place(piece.pick(VILLAS), x, s, yaw=piece.random.uniform(10, 50))
            piece.clear(x, s - 2, 7)

    piece.scatter(PALMS, 62, (7, 15), sides=(RIGHT,), scale=(0.85, 1.2))
    piece.scatter(PALMS, 20, (6.8, 8.5), sides=(LEFT,), scale=(0.85, 1.2))
    piece.scatter(PARASOLS, 34, (7.8, 9.5), sides=(LEFT,), scale=(0.9, 1.0))
    piece.scatter(HILL_TREES, 110, (15, 60), sides=(RIGHT,), scale=(0.9, 1.5))
    piece.scatter(SHRUBS, 110, (6.6, 13), sides=(RIGHT,), scale=(0.7, 1.5))
    piece.scatter(BOATS, 22, (20, 70), afloat=True, scale=(0.9, 1.3))
    piece.scatter(SEA_ROCKS, 36, (13, 36), afloat=True, scale=(0.8, 3))
    piece.scatter(FLOWERS, 110, (5.9, 7.4), sides=(RIGHT,), detail=True)
    piece.scatter(BEACH_GRASS, 70, (5.2, 8), sides=(LEFT,), detail=True)


def skyline(backdrop):
    near, far = ("#3aa89c", "#8fe0a0"), ("#5fa4dc", "#a4dcec")
    for bearing, radius, height in ((9, 70, 34), (22, 80, 52), (38, 90, 46), (-15, 30, 15)):
        backdrop.add(backdrop.mountain(radius, height, far), bearing, 335, mist=12)
    for bearing, radius, height in ((15, 50, 22), (29, 55, 30), (-6, 17, 10), (-27, 24, 12)):
        backdrop.add(backdrop.hill(radius, height, near), bearing, 270, mist=7)
    for bearing in AROUND[:5]:
        backdrop.add(backdrop.hill(90, 36, near), bearing, 320)
    backdrop.sun(-9, 56, 11, "#fffbe0", "#b4e6f8")
    backdrop.clouds([(-17, 30, 8), (-2, 34, 6), (7, 62, 7), (19, 72, 6), (-22, 66, 6)])


LOCATION = Location(
    sky=Sky(top="#12a4f5", horizon="#d2f8ff", ambient_ground="#b0a894", fog_distance=330),
    road=Road(
        fence(WHITE, "#2a86f0"),
        asphalt="#5e657e",
        dashes=WHITE,
        edge_line="#ffd23c",
        kerb=(WHITE, "#38b4f5"),
        shoulder="#fbe2a6",
    ),
    terrain=Terrain(relief, ground, Water(shallow="#3ce8dc", deep="#12a0ee")),
    landmarks=(headland, bridge, resort),
    scenery=scenery,
    skyline=skyline,
)
