"""Golden dunes and cacti, with a diner, a filling station, an oil field and an oasis."""

import numpy as np

from modeling import GLOW, Sky, beam, block, box, extrude, lathe, mix, panel, sphere, tube

from .backdrop import AROUND, sunlit
from .location import Location
from .props import buildings, nature, roadside
from .road import Road, guard_rail
from .route import LEFT
from .terrain import Terrain, beyond, patch, waves

WHITE = "#ffffff"
RED = "#f0382c"
TEAL = "#19c2b0"
CACTUS = ("#238a50", "#7cd45c")
SANDSTONE = ("#d0824a", "#ffcf90")
STRATA = ["#e0965a", "#d07c48", "#f0b070", "#dc8c50"]
OASIS = ((-20, 1500), (15, 55))
LOTS = (((16, 220), (26, 60)), ((16, 830), (26, 70)))


def relief(x, s):
    crests = 1 - np.abs(waves(x, s, 75))
    dunes = beyond(x, 8, 36) * (0.8 + 6 * crests**2) + beyond(x, 40, 140) * 5
    for lot in (*LOTS, OASIS):
        dunes = dunes * (1 - patch(x, s, *lot))
    return dunes - 2.4 * patch(x, s, *OASIS)


def sand(x, s, height):
    dune = mix("#f2b45c", "#ffdc8c", height / 7 + 0.35 + 0.3 * waves(x, s, 22, seed=2))
    return mix(dune, "#84cc50", -height / 0.4 - 0.1)


def saguaro(height, *arms):
    """Each arm is (side, the height that it grows from, its length)."""
    stem = lathe(
        [(0.36, -0.5), (0.42, height - 0.5), (0.26, height - 0.1), (0, height)], WHITE, sides=6
    )
    for side, start, length in arms:
        path = [
            (0, start),
            (0.85, start + 0.05),
            (1.15, start + 0.5),
            (1.15, start + length),
            (1.15, start + length + 0.25),
        ]
        stem += tube(
            [(side * x, y, 0) for x, y in path],
            (0.24, 0.27, 0.28, 0.27, 0),
            WHITE,
            sides=5,
            smooth=False,
            capped=False,
        )
    return stem.graded(*CACTUS)


def barrel_cactus(bloom):
    return nature.bush(CACTUS).scaled((0.65, 0.9, 0.65)) + nature.flower(bloom).scaled(1.5).moved(
        y=0.62
    )


def diner():
    body = buildings.walls(11, 3.6, 6, "#fff6e4") + box((11.3, 0.9, 6.3), TEAL).moved(y=0.45)
    windows = buildings.on_walls(
        11, 6, lambda length: buildings.repeated(panel(1.6, 1.4, buildings.GLASS), length, 1.9)
    )
    roof = box((12, 0.5, 7), RED).moved(y=3.7) + box((12.1, 0.14, 7.1), WHITE).moved(y=3.7)
    sign = roadside.signboard("DINER", (8, 2.4), 5.6, RED, WHITE, "#ffd23c", GLOW)
    return body + windows.moved(y=2.1) + roof + sign


def filling_station():
    canopy = box((8, 0.8, 6), WHITE) + box((8.1, 0.3, 6.1), RED)
    pump = block((0.8, 1.7, 0.6), RED) + box((0.55, 0.45, 0.7), WHITE).moved(y=1.25)
    island = (block((0.3, 4.4, 0.3), WHITE).moved(x=2.8) + pump.moved(x=1.3)).symmetric()
    shop = buildings.house((7, 3.2, 5), 1.2, "#ffe2a8", TEAL).moved(z=7)
    return canopy.moved(y=4.6) + island + shop


def water_tower():
    tank = roadside.banded([(0, 0), (2.6, 0), (2.6, 1.2), (2.6, 2.4), (2.6, 3.6)], [RED, WHITE])
    roof = lathe([(0, 3.6), (3, 3.6), (0, 5.2)], RED, sides=10)
    return buildings.trestle(5, 3.2, 8.5, "#8a5a3a") + (tank + roof).moved(y=8.5)


def pump_jack():
    dark = "#3a3f58"
    head = extrude([(0, -1.3), (0.7, -0.6), (0.8, 0.3), (0.3, 1), (-0.2, 0.3)], 0.6, RED).moved(
        x=3.2
    )
    rocker = (box((6.4, 0.5, 0.4), "#ffc400") + head).rotated(roll=14).moved(y=4.4)
    rods = beam((3.8, -0.5, 0), (3.8, 4.6, 0), 0.1, dark) + beam(
        (-2.8, 1, 0), (-2.9, 3.7, 0), 0.2, dark
    )
    weight = sphere(1.0, RED, sides=8, rings=4).scaled((1, 1, 0.4)).moved(-2.6, 1.2)
    return (
        buildings.trestle(2.4, 0.4, 4.3, dark, 2, 0.2)
        + rocker
        + rods
        + weight
        + block((8, 2.3, 2), "#c8bcb0").moved(y=-2)
    )


def ribcage():
    """The bones of something enormous, arching over the road."""
    angles = np.radians(np.linspace(-8, 80, 7))
    path = np.column_stack([8.4 * np.cos(angles), 10 * np.sin(angles), np.zeros(7)])
    rib = tube(path, np.linspace(0.28, 0.62, 7), "#fff4dc", sides=5).symmetric()
    vertebra = nature.blob(1.5, ("#ecd8b4", "#fffaec"), sides=6, squash=0.6).scaled((1.2, 1, 2.6))
    spike = lathe([(0.6, 0), (0, 2.2)], "#fff4dc", sides=4)
    return rib + (vertebra + spike).moved(y=10)


POLE = roadside.telegraph_pole()
WATER_TOWER = water_tower()
SAGUAROS = [
    saguaro(5.2, (1, 1.9, 1.9), (-1, 2.6, 1.5)),
    saguaro(4.2, (1, 1.6, 1.5)),
    saguaro(6, (1, 3, 1.8), (-1, 2, 2.2)),
]
SCRUB = [
    barrel_cactus("#ff5a9a"),
    barrel_cactus("#ffd23c"),
    nature.bush(("#8a9a48", "#d4dc78")),
    nature.rock(SANDSTONE),
    nature.tuft(("#1f9a80", "#8ce8b8"), 0.4).scaled((3.5, 3, 3.5)).around(2),
]
OUTCROPS = [
    nature.butte(4, 7, STRATA, 1),
    nature.butte(3, 10, STRATA, 2, waist=0.6),
    nature.rock(SANDSTONE, 3).scaled(4),
]
LITTER = [
    nature.clump([nature.tuft(("#b08c3c", "#f0dc80"), 0.55)], 3, 0.7),
    nature.clump([nature.rock(SANDSTONE).scaled(0.25)], 2, 0.6),
    *nature.flower_beds("#ff7a30"),
]


def truck_stop(piece):
    piece.landmark(diner(), 15, 220, 9, yaw=25)
    piece.landmark(WATER_TOWER, -16, 330, 5)
    piece.landmark(roadside.signboard("MOTEL", (7, 3), 5.5, TEAL, WHITE), 11, 480, 5, yaw=15)


def oil_field(piece):
    piece.landmark(filling_station(), 14, 230, 9, yaw=25)
    piece.landmark(roadside.signboard("GAS", (3.8, 2.4), 7, RED, WHITE), 9, 200, 3)
    jack = pump_jack()
    for x, s in ((13, 380), (17, 415), (-17, 450), (12, 470)):
        piece.landmark(jack, x, s, 6, yaw=10 if x < 0 else 170)


def oasis(piece):
    bones = ribcage()
    for index, size in enumerate((0.9, 1.0, 1.08, 1.08, 1.0, 0.9)):
        piece.span(bones.scaled((size, 1, 1)), 120 + 7 * index, 9)
    piece.scatter([nature.palm(), nature.palm(8, 2)], 34, (8, 36), (LEFT,), (245, 355))
    piece.landmark(WATER_TOWER, 14, 490, 5)


def scenery(piece):
    roadside.string_poles(piece, POLE, -10.5)
    piece.scatter(OUTCROPS, 34, (19, 70), scale=(0.7, 1.5))
    piece.scatter(SAGUAROS, 170, (7.6, 32), scale=(0.75, 1.3))
    piece.scatter(SCRUB, 330, (6.4, 22), scale=(0.7, 1.6))
    piece.scatter(LITTER, 220, (5.4, 9), detail=True)


def skyline(backdrop):
    for bearing in (-30, -12, 8, 26, 43, *AROUND):
        ridge = backdrop.mountain(90, backdrop.random.uniform(28, 40), ("#b48cc0", "#ecb8b4"))
        backdrop.add(ridge, bearing, 340, mist=20)
    for seed, (bearing, radius, height) in enumerate(
        ((-15, 17, 30), (-9.5, 4, 26), (5, 11, 33), (8.6, 3, 27), (19, 20, 27))
    ):
        mesa = sunlit(nature.butte(radius, height, STRATA, seed, 8), "#cc7c6c", "#ffb880")
        backdrop.add(mesa, bearing, 280, mist=16)
    backdrop.sun(-4, 58, 12, "#fffce8", "#d8e8dc")
    backdrop.clouds([(12, 62, 5), (-16, 68, 4.5)], "#f4e4d8")


LOCATION = Location(
    sky=Sky(
        top="#109cf4",
        horizon="#fcf0d4",
        ambient_ground="#b89c80",
        reflection_horizon="#fff0d0",
        fog_distance=320,
    ),
    road=Road(
        guard_rail("#f4ece0", "#a87850"),
        asphalt="#625c6c",
        kerb=("#e0a458", "#d89c50"),
        shoulder="#e8b064",
    ),
    terrain=Terrain(relief, sand),
    landmarks=(truck_stop, oil_field, oasis),
    scenery=scenery,
    skyline=skyline,
)
