"""A red gorge at sundown: a river, hoodoos, stone arches, a mine and a railway trestle."""

import numpy as np

from modeling import Sky, beam, block, box, cylinder, lathe, merge, mix, panel, smoothstep, tube

from .backdrop import AROUND, sunlit
from .location import Location
from .props import buildings, nature, roadside
from .road import Road, wall
from .route import LEFT, RIGHT
from .terrain import Terrain, Water, beyond, waves

STRATA = ["#c04c34", "#e87444", "#f8b078", "#d85c38", "#f08c50", "#ffc890"]
RED_ROCK = ("#b84830", "#f8a068")
TIMBER = "#7c4a30"
IRON = "#34304c"
RIVER_X = -15


def relief(x, s):
    river = smoothstep(7, 2, np.abs(x - RIVER_X - 2 * waves(0, s, 110)))
    talus = smoothstep(8, 26, x) * 4 + smoothstep(-22, -40, x) * 4
    return talus + beyond(x, 40, 70) * 10 - 2.4 * river


def dirt(x, s, height):
    dust = mix("#dc7848", "#f4a464", 0.5 + 0.6 * waves(x, s, 20, seed=1))
    return mix(dust, "#a8c050", -height / 0.7 - 0.1)


def hoodoo(seed):
    column = nature.butte(1.3, 6.5, STRATA[:5], seed, sides=5, waist=0.45)
    return column + nature.blob(1.4, ("#a84838", "#f0a070"), seed, 5, 0.55, 0.2).moved(y=7)


def stone_arch():
    angles = np.radians(np.linspace(-12, 192, 13))
    random = np.random.default_rng(3)
    path = np.column_stack(
        [11 * np.cos(angles), 12.5 * np.sin(angles), random.uniform(-0.6, 0.6, 13)]
    )
    girth = (3.6 - 1.9 * np.abs(np.sin(angles))) * random.uniform(0.88, 1.12, 13)
    arch = tube(path, girth, STRATA[0], sides=6, smooth=False)
    layer = np.clip(arch.centers()[:, 1] / 2.6, 0, len(STRATA) - 1).astype(int)
    return merge(arch.where(layer == index).painted(color) for index, color in enumerate(STRATA))


def steam_train():
    """Heads towards -x."""
    wheel = cylinder(0.55, 2.3, "#ffc400", sides=8).rotated(pitch=90).moved(0, 0.55, -1.15)
    boiler = cylinder(0.95, 4.2, IRON, sides=8).rotated(roll=90).moved(1, 1.8)
    funnel = lathe([(0.3, 2.5), (0.3, 3.3), (0.65, 4), (0, 4)], IRON, sides=6).moved(x=-2.3)
    engine = boiler + funnel + block((2.2, 2.8, 2.1), "#e0382c").moved(1.8, 0.8)
    engine += panel(1.2, 0.9, "#ffe8a0").moved(1.8, 2.7, -1.15) + box((2.7, 0.25, 2.5), IRON).moved(
        1.8, 3.7
    )
    engine += buildings.repeated(wheel, 5.7, 1.4)
    for index, radius in enumerate((0.6, 0.9, 1.2)):
        engine += nature.blob(radius, ("#f0d0d0", "#ffffff"), index).moved(
            -2.1 + 1.3 * index, 4.4 + 0.75 * index
        )

    coach = block((6, 2.4, 2.1), "#1f9c8c").moved(y=0.8) + box((6.5, 0.3, 2.5), "#fff0d0").moved(
        y=3.3
    )
    coach += buildings.repeated(panel(0.9, 0.9, "#ffe8a0"), 6, 1.4).moved(0, 2.3, -1.15)
    coach += wheel.moved(x=2).symmetric()
    return engine + coach.moved(x=6.5) + coach.moved(x=13.2)


def railway():
    deck = box((70, 0.6, 3), TIMBER).moved(y=9.6) + box((17, 0.3, 2.6), TIMBER).moved(y=7.6)
    pier = buildings.trestle(4, 2.4, 9.4, TIMBER, 3, 0.36)
    truss = merge(
        beam((x, 7.6, -1.2), (x + lean, 9.5, -1.2), 0.22, TIMBER, capped=False)
        for x in np.arange(-7, 8, 2.8)
        for lean in (-1.4, 1.4)
    )
    piers = (pier.moved(x=9) + pier.moved(x=19)).symmetric()
    return deck + truss + piers + steam_train().moved(-4, 9.9)


def mine():
    shed = buildings.house((5, 3, 5), 1.6, "#b0703a", "#5c8c94").moved(x=4.5)
    spoke = beam((0, 0, 0), (0, 0, 1.4), 0.14, IRON) + box((1.25, 0.3, 0.25), "#ffc400").moved(
        z=1.4
    )
    wheel = spoke.around(8).rotated(pitch=90).moved(y=9.6)
    cart = block((1.7, 1, 1.1), IRON) + nature.rock(("#ffb400", "#fff080")).moved(y=0.85)
    return buildings.trestle(4, 1.6, 9, TIMBER, 3, 0.32) + wheel + shed + cart.moved(-1, 0, -4)


SIGNS = roadside.chevron_signs()
CLIFFS = [nature.butte(8, height, STRATA, seed) for seed, height in enumerate((13, 17, 20, 15))]
HOODOOS = [hoodoo(seed) for seed in range(3)]
ARCH = stone_arch()
JUNIPERS = [
    nature.broadleaf(("#2c8458", "#9cd05c")).scaled(0.7),
    nature.conifer(("#1c7458", "#68b860"), 3, 5).scaled(0.7),
]
SCRUB = [nature.rock(RED_ROCK), nature.rock(RED_ROCK, 4), nature.bush(("#5c8c48", "#c4d868"))]
TUFTS = [
    nature.clump([nature.tuft(("#8c9c3c", "#f0e080"), 0.6)], 4, 0.8),
    *nature.flower_beds("#ffd23c"),
]


def arches(piece):
    for s in (170, 230, 470):
        piece.span(ARCH, s, 12)


def crossing(piece):
    piece.span(railway(), 250, 12)
    for x in (-36, 32):
        piece.place(CLIFFS[2], x, 250)


def diggings(piece):
    piece.landmark(mine(), 11, 200, 9, yaw=15)
    piece.span(ARCH, 440, 12)


def scenery(piece):
    roadside.mark_bends(piece, SIGNS)
    piece.scatter(CLIFFS, 44, (21, 29), (RIGHT,), scale=(0.8, 1.15))
    piece.scatter(CLIFFS, 40, (33, 42), (LEFT,), scale=(0.9, 1.3))
    piece.scatter(HOODOOS, 64, (8.8, 27), scale=(0.7, 1.4))
    piece.scatter(JUNIPERS, 100, (7.4, 25))
    piece.scatter(SCRUB, 240, (6.8, 14), scale=(0.6, 1.9))
    piece.scatter(SCRUB[:2], 50, (11, 19), (LEFT,), afloat=True)
    piece.scatter(TUFTS, 170, (6.2, 8.5), detail=True)


def skyline(backdrop):
    far, near = ("#c878a0", "#f4a498"), ("#b85878", "#f8906c")
    for seed, bearing in enumerate((-36, -23, -11, 13, 25, 38, *AROUND)):
        mesa = nature.butte(38, backdrop.random.uniform(30, 42), STRATA[:4], seed, 8)
        backdrop.add(sunlit(mesa, *far), bearing, 330, mist=30)
    for seed, (bearing, radius, height) in enumerate(
        ((-7, 7, 38), (-4.2, 2.4, 30), (7.5, 9, 32), (17, 6, 44))
    ):
        backdrop.add(
            sunlit(nature.butte(radius, height, STRATA, seed), *near), bearing, 270, mist=26
        )
    backdrop.sun(1.5, 30, 19, "#fff8d0", "#ffdca4")
    backdrop.clouds([(-10, 62, 7), (9, 70, 6), (20, 62, 7), (-21, 72, 6)], "#ffb494", "#ffe8d4")


LOCATION = Location(
    sky=Sky(
        top="#8c6cdc",
        horizon="#ffc89c",
        sun_color="#ffe0b4",
        sun_intensity=0.95,
        sun_direction=(-0.55, 0.62, -0.45),
        ambient_sky="#b8acd8",
        ambient_ground="#a88478",
        reflection_top="#a490f0",
        reflection_horizon="#ffe0c0",
    ),
    road=Road(
        wall("#e8a878", "#ffe0b8", "#c87850"),
        asphalt="#585068",
        kerb=("#ffffff", "#e8402c"),
        shoulder="#e49460",
    ),
    terrain=Terrain(relief, dirt, Water(shallow="#48e0d0", deep="#18a0c8")),
    landmarks=(arches, crossing, diggings),
    scenery=scenery,
    skyline=skyline,
)
