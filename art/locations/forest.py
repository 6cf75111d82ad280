"""Mixed woods under snowy peaks, with a lake, log cabins, a lookout and a timber footbridge."""

import numpy as np

from modeling import Sky, beam, block, box, cylinder, lathe, merge, mix, panel

from .backdrop import AROUND
from .location import Location
from .props import buildings, nature, roadside
from .road import Road, guard_rail
from .route import RIGHT
from .terrain import Terrain, beyond, patch, waves

TIMBER = "#b0703a"
DARK_TIMBER = "#7c4a28"
LAKE = ((32, 330), (27, 120))
GLADE = ((-16, 200), (22, 60))


def relief(x, s):
    hills = beyond(x, 7, 34) * (4.5 + 3 * waves(x, s, 70)) + beyond(x, 30, 120) * 7
    lake = patch(x, s, *LAKE)
    return hills * (1 - lake) * (1 - 0.8 * patch(x, s, *GLADE)) - 3 * lake


def grass(x, s, height):
    meadow = mix("#5cba3e", "#8fd84c", 0.5 + 0.6 * waves(x, s, 26, seed=1))
    return mix(meadow, "#ecd9a0", -height / 0.7)


def log_cabin():
    cabin = buildings.house((6, 3, 7), 2.6, TIMBER, "#d8432e")
    for y in np.arange(0.2, 3, 0.55):
        cabin += box((6.5, 0.12, 7.08), DARK_TIMBER).moved(y=y)
    return cabin + buildings.chimney().moved(1.6, 3.8, 1)


def lookout():
    cabin = block((4, 2.6, 4), "#f2dcae") + box((5.4, 0.3, 5.4), DARK_TIMBER)
    cabin += buildings.on_walls(4, 4, lambda _: panel(3.3, 1.1, buildings.GLASS).moved(y=1.6))
    cabin += buildings.hip_roof(5.6, 5.6, 2, "#d8432e").moved(y=2.6)
    return buildings.trestle(6, 3.4, 11, TIMBER, thickness=0.36) + cabin.moved(y=11)


def footbridge():
    across = np.linspace(-8.4, 8.4, 9)
    deck = np.column_stack([across, 8.6 - across**2 / 70, np.zeros(9)])
    side = []
    for start, end in zip(deck, deck[1:]):
        side += [beam(start, end, 0.5, DARK_TIMBER), beam(start, end + (0, 1.3, 0), 0.16, TIMBER)]
        side += [beam(start + (0, 1.3, 0), end + (0, 1.3, 0), 0.22, TIMBER)]
        side += [beam(end, start + (0, 1.3, 0), 0.16, TIMBER)]
    tower = buildings.trestle(3.4, 2.4, 7.4, TIMBER, 2, 0.4) + block((3, 2.6, 3), TIMBER).moved(
        y=7.2
    )
    tower += buildings.hip_roof(4.4, 4.4, 1.8, "#d8432e").moved(y=9.8)
    return merge(side).moved(z=-0.9).around(2) + tower.moved(x=9).symmetric()


def tent(color):
    canvas = buildings.gable_roof(2.6, 2.6, 1.9, color, 0.08, 0.1)
    return canvas + block((1.0, 1.1, 2.4), "#3a2a3c")


def log_pile():
    log = cylinder(0.32, 3.2, ["#f2cf94", DARK_TIMBER, DARK_TIMBER, "#f2cf94"], sides=6)
    ends = ((-0.64, 0.3), (0, 0.3), (0.64, 0.3), (-0.32, 0.85), (0.32, 0.85))
    return merge(log.rotated(pitch=90).moved(x, y, -1.6) for x, y in ends)


def toadstool():
    cap = lathe([(0.3, 0.25), (0.2, 0.42), (0, 0.48)], "#f0402e", sides=6)
    return lathe([(0.1, 0), (0.08, 0.3)], "#fff4dc", sides=3) + cap


CABIN = log_cabin()
LOG_PILE = log_pile()
SIGNS = roadside.chevron_signs()
PINE = nature.conifer()
NEAR_TREES = [
    *[nature.broadleaf(nature.GREEN)] * 3,
    *[nature.broadleaf(nature.FRESH_GREEN, 3)] * 2,
    *[nature.broadleaf(nature.AUTUMN, 6)] * 3,
    *[PINE] * 5,
    nature.broadleaf(nature.PINK, 9),
]
FAR_TREES = [
    *[nature.conifer(tiers=3, sides=5)] * 4,
    *[nature.round_tree(nature.GREEN)] * 2,
    nature.round_tree(nature.AUTUMN),
]
UNDERGROWTH = [nature.bush(("#2c9446", "#8ad84c")), nature.bush(nature.GREEN, 2), nature.rock()]
FLOWERS = [
    *nature.flower_beds("#ffe14a", "#ff7aa8", "#b98cff"),
    nature.clump([toadstool()], 2, 0.5),
]


def lakeside(piece):
    piece.landmark(CABIN, -14, 200, 7, yaw=-30)
    piece.place(LOG_PILE, -9, 190, yaw=20)
    for x, s, sail in ((24, 310, "#ff5a3c"), (33, 370, "#ffd23c")):
        piece.place(roadside.sailboat(sail), x, s, yaw=60)
    piece.scatter(FAR_TREES, 30, (54, 68), (RIGHT,), (240, 440), scale=(1.3, 1.9))
    for s in range(230, 400, 12):
        piece.clear(9, s, 7)


def ranger_station(piece):
    piece.span(footbridge(), 140, 12)
    piece.landmark(lookout(), 14, 400, 6)
    piece.landmark(LOG_PILE, 8.5, 385, 3, yaw=-20)


def campsite(piece):
    for s, color in ((150, "#ff9214"), (160, "#1f86f0"), (171, "#ee2f3c")):
        piece.landmark(tent(color), 9, s, 4, yaw=35)
    piece.landmark(CABIN, -13, 420, 7, yaw=-40)


def scenery(piece):
    roadside.mark_bends(piece, SIGNS)
    piece.scatter(NEAR_TREES, 180, (7.8, 16), scale=(0.8, 1.25))
    piece.scatter(FAR_TREES, 220, (15, 56), scale=(1.1, 1.8))
    piece.scatter(UNDERGROWTH, 120, (6.6, 9), scale=(0.6, 1.3))
    piece.scatter(FLOWERS, 220, (5.9, 7.4), detail=True)


def skyline(backdrop):
    rock, snow, woods = ("#5f88d8", "#a2c0f2"), ("#b4cdf5", "#ffffff"), ("#4fa8a8", "#92d6b0")
    peaks = [(-24, 44), (-10, 46), (3, 58), (15, 42), (28, 56), (41, 44), (-39, 52)]
    for bearing, height in peaks + [(bearing, 50) for bearing in AROUND]:
        backdrop.add(backdrop.mountain(88, height, rock, snow), bearing, 335, mist=24)
    for bearing, height in ((-19, 22), (-4, 21), (11, 17), (23, 23)):
        backdrop.add(backdrop.mountain(55, height, woods), bearing, 260, mist=11)
    backdrop.clouds([(-13, 60, 7), (-3.5, 72, 4.5), (11, 58, 6), (21, 74, 7), (-24, 72, 6)])


LOCATION = Location(
    sky=Sky(top="#2f8ff5", horizon="#cfeeff"),
    road=Road(guard_rail()),
    terrain=Terrain(relief, grass),
    landmarks=(lakeside, ranger_station, campsite),
    scenery=scenery,
    skyline=skyline,
)
