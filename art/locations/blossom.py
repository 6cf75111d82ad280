"""Cherry hills under a volcano, with shrine gates, pagodas, bamboo and paper lanterns."""

import numpy as np

from modeling import GLOW, Sky, block, box, extrude, lathe, merge, mix, panel, polygon, tube

from .backdrop import AROUND
from .location import Location
from .props import buildings, nature, roadside
from .road import Rail, Road, plank
from .route import BOTH
from .terrain import Terrain, beyond, patch, waves

VERMILION = "#f0402a"
SLATE = "#3a4468"
PAPER = "#fff4e0"
STONE = "#c4c0d0"
GOLD = "#ffc83c"
DARK_BARK = "#6a4048"
PALE_PINK = ("#f890bc", "#fff0f6")
DEEP_PINK = ("#d8488c", "#ffa8cc")
MAPLE = ("#d02c30", "#ff8a48")
POND = ((-21, 880), (15, 65))


def relief(x, s):
    pond = patch(x, s, *POND)
    return beyond(x, 10, 44) * (6 + 4 * waves(x, s, 85)) * (1 - pond) - 2.6 * pond


def lawn(x, s, _height):
    grass = mix("#68c458", "#a4e068", 0.5 + 0.6 * waves(x, s, 30, seed=1))
    return mix(grass, "#ffc4dc", 2 * waves(x, s, 22, seed=5) - 0.7)


def shrine_gate():
    pillar = lathe([(0.55, 0), (0.45, 9.4)], VERMILION, sides=8, smooth=True)
    pillar += lathe([(0.7, -0.3), (0.7, 1.2), (0, 1.2)], SLATE, sides=8, smooth=True)
    across = np.linspace(-9.2, 9.2, 9)

    def lintel(bottom, thickness, depth, color):
        curve = [(x, bottom + 0.9 * (abs(x) / 9.2) ** 2.5) for x in across]
        return extrude(curve + [(x * 1.02, y + thickness) for x, y in curve[::-1]], depth, color)

    tablet = box((1.2, 1.6, 0.6), SLATE) + panel(0.8, 1.2, GOLD).moved(z=-0.38)
    beams = box((16.4, 0.65, 0.45), VERMILION).moved(y=7.4) + lintel(9, 0.6, 0.8, VERMILION)
    return (
        pillar.moved(x=6.8).symmetric() + beams + lintel(9.6, 0.4, 1.2, SLATE) + tablet.moved(y=8.4)
    )


def swept_roof(width, rise):
    reach = width / np.sqrt(2)
    profile = [
        (0, 0),
        (reach, 0.25),
        (reach, 0.45),
        (reach * 0.6, 0.45 + rise * 0.3),
        (0, rise + 0.45),
    ]
    return lathe(profile, [VERMILION, VERMILION, SLATE, "#56649c", "#56649c"], sides=4).rotated(
        yaw=45
    )


def hall(width, height):
    """One storey: paper walls between red posts, under a swept roof."""
    screens = buildings.on_walls(
        width,
        width,
        lambda length: buildings.repeated(panel(1.0, height * 0.55, PAPER), length, 1.4),
    )
    roof = swept_roof(width + 3.6, 2.4).moved(y=height)
    return block((width, height + 0.2, width), VERMILION) + screens.moved(y=height * 0.6) + roof


def pagoda(storeys):
    floors = merge(
        hall(6.4 - 0.75 * level, 2.9).moved(y=0.8 + 3.4 * level) for level in range(storeys)
    )
    finial = lathe([(0.3, 0), (0.14, 1.4), (0.45, 1.8), (0, 4)], GOLD, sides=5)
    return buildings.walls(8.4, 0.8, 8.4, STONE) + floors + finial.moved(y=3.4 * storeys + 2.2)


def stone_lantern():
    foot = lathe(
        [(0.45, 0), (0.2, 0.35), (0.2, 1.1), (0.5, 1.3), (0, 1.3)], STONE, sides=4
    ).rotated(yaw=45)
    light = block((0.45, 0.45, 0.45), "#ffe49c", GLOW).moved(y=1.3)
    return foot + light + buildings.hip_roof(1.1, 1.1, 0.5, "#9894b0").moved(y=1.75)


def lantern_string():
    path = roadside.sagging((-6.6, 9, 0), (6.6, 9, 0), 0.9, 9)
    parts = [block((0.2, 9.2, 0.2), DARK_BARK).moved(x=6.6).symmetric(), roadside.wire(path)]
    for index, point in enumerate(path[1:-1]):
        color = ("#ff4a38", "#fff0c8")[index % 2]
        profile = [(0, -0.95), (0.36, -0.78), (0.42, -0.48), (0.36, -0.18), (0, 0)]
        parts.append(lathe(profile, [GOLD, color, color, color, VERMILION], GLOW, 6).moved(*point))
    return merge(parts)


def bamboo():
    cane = tube(
        [(0, -0.5, 0), (0, 4, 0.1), (0, 8, 0.7)],
        (0.1, 0.08, 0.03),
        ["#58b040", "#8cd850", "#b4e860"],
        sides=3,
        capped=False,
    )
    leaves = nature.blob(0.75, ("#3ca848", "#c0f068"), 1, 4, 2.4).moved(0, 6.6, 0.5)
    return nature.clump([cane + leaves], 3, 1.2)


def petals():
    petal = polygon([(0, 0.1, 0.12), (0.1, 0.1, -0.08), (-0.1, 0.1, -0.08)], "#ffc4dc")
    return nature.clump([petal], 16, 1.2)


GATE = shrine_gate()
PAGODA, TEA_HOUSE = pagoda(5), pagoda(1)
LANTERN, LANTERN_STRING = stone_lantern(), lantern_string()
BAMBOO = bamboo()
CHERRIES = [
    nature.broadleaf(colors, seed, DARK_BARK).scaled((1.2, 1, 1.2))
    for seed, colors in enumerate(
        (nature.PINK, PALE_PINK, nature.PINK, PALE_PINK, DEEP_PINK, MAPLE)
    )
]
FAR_TREES = [
    nature.round_tree(colors) for colors in (nature.PINK, PALE_PINK, DEEP_PINK, nature.GREEN)
]
SHRUBS = [nature.bush(nature.GREEN), nature.bush(("#a040c0", "#f0a0f0"), 1), nature.rock()]
GROUND_COVER = [petals(), *nature.flower_beds("#ff8ab8")]
RAIL = Rail(
    (plank(0.3, 0.42, VERMILION), plank(0.72, 0.86, VERMILION)),
    block((0.2, 1.0, 0.2), VERMILION).moved(x=0.04)
    + lathe([(0.18, 1), (0, 1.3)], GOLD, sides=4).moved(x=0.04),
    posts_per_chunk=15,
)


def shrine(piece):
    for s in range(130, 200, 16):
        piece.span(GATE, s, 9)
    piece.landmark(PAGODA, 17, 400, 9, yaw=20)


def garden(piece):
    piece.landmark(TEA_HOUSE, -20, 345, 10, yaw=-20)
    piece.span(GATE, 500, 9)
    piece.scatter([BAMBOO], 50, (8, 15), along=(60, 170))
    for s in range(60, 170, 10):
        piece.clear(0, s, 15)


def festival(piece):
    for s in range(120, 260, 24):
        piece.place(LANTERN_STRING, 0, s, y=-0.1)
    piece.landmark(TEA_HOUSE, 14, 230, 8, yaw=20)
    piece.landmark(PAGODA, -17, 450, 9, yaw=-20)


def scenery(piece):
    for side in BOTH:
        piece.line([LANTERN], side * 6.7, 37.5)
    piece.scatter(CHERRIES, 140, (8.6, 17), scale=(0.85, 1.25))
    piece.scatter(FAR_TREES, 200, (16, 56), scale=(1.0, 1.6))
    piece.scatter(SHRUBS, 110, (6.8, 9.5), scale=(0.6, 1.3))
    piece.scatter(GROUND_COVER, 240, (5.2, 7.4), detail=True)


def skyline(backdrop):
    volcano = backdrop.mountain(135, 80, ("#7c84d8", "#b4b4f4"), ("#d0ccf8", "#ffffff"), 0.56, 1.45)
    crater = volcano.warped(lambda points: np.minimum(points, (np.inf, 65, np.inf)))
    backdrop.add(crater, 2, 330, mist=26)
    for bearing in (-30, 33, *AROUND):
        backdrop.add(backdrop.mountain(85, 36, ("#9c9ce0", "#d0c8f4")), bearing, 335, mist=20)
    for bearing, height in ((-21, 22), (-9, 15), (12, 16), (24, 23)):
        backdrop.add(backdrop.hill(46, height, ("#e090c0", "#ffd0e4")), bearing, 250, mist=11)
    backdrop.sun(-9.5, 56, 13, "#ff8474", "#e4bcdc")
    backdrop.clouds([(-14, 44, 7), (12, 56, 7), (22, 72, 6), (-22, 72, 5)], "#fcd4ec")


LOCATION = Location(
    sky=Sky(
        top="#62a4f8",
        horizon="#ffe4f0",
        sun_color="#fff0e0",
        sun_intensity=0.78,
        ambient_sky="#c4c0e4",
        ambient_ground="#b8a0a8",
        reflection_horizon="#fff0f8",
    ),
    road=Road(
        RAIL, asphalt="#5c5a78", dashes="#ffffff", kerb=("#d8d0dc", "#c8c0d4"), shoulder="#f8ccdc"
    ),
    terrain=Terrain(relief, lawn),
    landmarks=(shrine, garden, festival),
    scenery=scenery,
    skyline=skyline,
)
