"""A patchwork of fields with barns, windmills, cattle and hot-air balloons."""

import numpy as np

from modeling import Sky, beam, block, box, cylinder, disc, lathe, loft, merge, panel, rgba, shade

from .backdrop import AROUND
from .location import Location
from .props import buildings, nature, roadside
from .road import Road, fence
from .route import BOTH, CHUNK_COUNT, CHUNK_LENGTH
from .terrain import Terrain, beyond, waves

WHITE = "#ffffff"
BARN_RED = "#e0382c"
PASTURE, WHEAT, LAVENDER, SUNFLOWERS, CABBAGES = range(5)
FIELD_COLORS = rgba(["#7cd048", "#f8cc48", "#8ab858", "#58ac3c", "#a86c40"])
FIELD_EDGE = 21

#: The crop of each chunk of a piece, left and right of the road.
CROPS = np.array(
    [
        (WHEAT, SUNFLOWERS, PASTURE, PASTURE, LAVENDER, WHEAT, CABBAGES, SUNFLOWERS),
        (LAVENDER, WHEAT, WHEAT, SUNFLOWERS, PASTURE, PASTURE, LAVENDER, CABBAGES),
    ]
)


def relief(x, s):
    return beyond(x, FIELD_EDGE, 90) * (9 + 5 * waves(x, s, 130))


def fields(x, s, _height):
    chunk = (s // CHUNK_LENGTH).astype(int)
    tier = np.digitize(np.abs(x), (FIELD_EDGE, 46, 90))
    crop = CROPS[(x > 0).astype(int), (chunk + 3 * tier) % CHUNK_COUNT]
    return FIELD_COLORS[np.where(np.abs(x) < 7.5, PASTURE, crop)]


def barn():
    body = buildings.house((9, 4.6, 11), 3.6, BARN_RED, "#5a6488")
    door = panel(4.2, 3.8, WHITE) + panel(3.6, 3.3, shade(BARN_RED, 0.7)).moved(z=-0.06)
    door += beam((-1.8, -1.6, -0.1), (1.8, 1.6, -0.1), 0.24, WHITE).symmetric()
    profile = [(2.2, y) for y in np.linspace(-1, 10, 6)] + [(1.6, 11.4), (0, 12.1)]
    silo = roadside.banded(profile, ["#e6ecf5", "#b8c4dc"])
    return body + door.moved(y=1.9, z=-5.85) + silo.moved(7.2, 0, 2)


def windmill():
    tower = lathe([(3.4, -1), (2.1, 10)], ["#e8d4b0", "#fff8e8"], sides=8)
    cap = lathe([(0, 10), (2.6, 10), (1.9, 11.9), (0, 13)], BARN_RED, sides=8)
    sail = box((0.24, 7, 0.24), "#7c4a28").moved(y=3.5) + box((1.6, 5.2, 0.1), WHITE).moved(
        0.9, 4.3
    )
    sail += merge(box((1.7, 0.1, 0.2), "#b0703a").moved(0.9, y) for y in (1.7, 3.4, 5.1, 6.9))
    sails = merge(sail.rotated(roll=35 + 90 * index) for index in range(4))
    axle = beam((0, 10.6, 0), (0, 10.6, -3.6), 0.6, "#7c4a28")
    door = box((1.3, 2.4, 0.8), "#2a86f0").moved(y=1.1, z=-2.95)
    return tower + cap + axle + sails.moved(y=10.6, z=-3.3) + door


def wind_turbine():
    blade = lathe([(0.2, 0), (0.6, 2), (0, 10)], WHITE, sides=3)
    rotor = merge(blade.rotated(roll=20 + 120 * index) for index in range(3)).moved(z=-1.2)
    mast = lathe([(0.7, -2), (0.35, 20)], WHITE, sides=5, smooth=True)
    return mast + (rotor + box((1, 1, 2.8), WHITE)).moved(y=20)


def balloon(*colors):
    profile = [(0.6, 1.8), (2.6, 4.6), (3.4, 6.8), (2.9, 8.7), (1.6, 9.8), (0, 10.1)]
    ropes = beam((0.4, 0.8, 0), (0.55, 1.9, 0), 0.08, "#7c4a28", capped=False).around(3)
    basket = box((1.1, 0.9, 1.1), "#b0703a").moved(y=0.45)
    return roadside.striped(profile, colors).smooth() + ropes + basket


def cow():
    dark = "#34303c"
    body = box((0.8, 0.8, 1.6), WHITE).moved(y=0.95) + box((0.86, 0.55, 0.55), dark).moved(
        0, 1.1, 0.2
    )
    head = box((0.5, 0.5, 0.5), dark).moved(0, 1.3, -0.95) + box(
        (0.42, 0.26, 0.2), "#ffb0b8"
    ).moved(0, 1.18, -1.28)
    legs = merge(block((0.2, 0.6, 0.2), WHITE).moved(0.28, 0, z) for z in (-0.6, 0.6))
    return body + head + legs.symmetric()


def tractor():
    def wheel(radius, z):
        tyre = cylinder(radius, 0.5, "#2a2e40", sides=10) + cylinder(
            radius * 0.55, 0.55, "#ffd23c", sides=8
        )
        return tyre.rotated(roll=-90).moved(0.6, radius, z).symmetric()

    body = block((1.1, 0.9, 3.0), "#2fb833").moved(0, 0.6, -0.3) + block(
        (0.14, 1, 0.14), "#2a2e40"
    ).moved(0.3, 1.5, -1.2)
    cab = block((1.1, 1.1, 1.2), "#8fd8ff").moved(0, 1.5, 0.6) + block(
        (1.4, 0.15, 1.5), WHITE
    ).moved(0, 2.6, 0.6)
    return body + cab + wheel(0.85, 0.7) + wheel(0.5, -1.3)


def hay_bale():
    roll = cylinder(0.8, 1.3, ["#d89a28", "#ffe070", "#ffe070", "#d89a28"], sides=8)
    return roll.rotated(pitch=90).moved(y=0.72, z=-0.65)


def crop_row(low, high, height, width):
    """A bumpy hedge of plants, a fifth of a chunk long."""
    rows = []
    for index, z in enumerate(np.linspace(-7.5, 7.5, 9)):
        size = 0 if index in (0, 8) else 1 - 0.22 * (index % 2)
        section = ((0.5, 0), (0.3, 0.85), (-0.3, 0.85), (-0.5, 0))
        rows.append(
            [
                (x * width * size, y * height * size, np.clip(z * 1.25, -7.6, 7.6))
                for x, y in section
            ]
        )
    return loft(rows, [low, high, high, low])


def sunflower_row():
    head = disc(0.42, "#ffd21e", sides=6) + disc(0.19, "#7c4420", sides=4).moved(z=-0.04)
    heads = merge(
        head.rotated(pitch=25).moved(0.35 * (-1) ** index, 1.25 + 0.1 * (index % 3), z)
        for index, z in enumerate(np.linspace(-6.5, 6.5, 7))
    )
    return crop_row("#2c8a3c", "#68c044", 1.3, 1.7) + heads


BARN = barn()
FARMHOUSE = buildings.house((7, 5.4, 7), 2.6, "#fff2cc", "#2a86f0") + buildings.chimney().moved(
    1.8, 6
)
WINDMILL = windmill()
TURBINE = wind_turbine()
TRACTOR = tractor()
POLE = roadside.telegraph_pole()
BALLOONS = [balloon("#ff4a4a", "#ffd23c"), balloon("#8646ee", WHITE, "#19c2b0")]
COW, HAY_BALE = cow(), hay_bale()
ROWS = {
    LAVENDER: crop_row("#6a48c8", "#c49cff", 0.85, 1.7),
    SUNFLOWERS: sunflower_row(),
    CABBAGES: crop_row("#2f9a48", "#b0ec68", 0.55, 1.2),
}
WHEAT_ROW = crop_row("#dc9c24", "#ffe470", 0.95, 2.4)
TREES = [
    nature.poplar(nature.GREEN),
    nature.poplar(nature.FRESH_GREEN, 1),
    nature.round_tree(nature.GREEN),
]
APPLE_TREE = nature.broadleaf(nature.FRESH_GREEN) + merge(
    lathe([(0, -0.2), (0.2, 0), (0, 0.2)], "#ff3a30", sides=3)
    .moved(0, y, reach)
    .rotated(yaw=130 * index)
    for index, (y, reach) in enumerate([(3.6, 1.65), (4.3, 1.65), (4.9, 1.35)] * 2)
)
FLOWERS = nature.flower_beds("#ff3a30", "#5a9cff")


def homestead(piece):
    piece.landmark(BARN, -19, 260, 10, yaw=-20)
    piece.landmark(TRACTOR, -9.5, 235, 3, yaw=-50)
    piece.landmark(FARMHOUSE, 14, 400, 7, yaw=25)


def mills(piece):
    piece.landmark(WINDMILL, -15, 210, 6, yaw=-15)
    piece.landmark(WINDMILL, 16, 380, 6, yaw=15)


def dairy(piece):
    piece.landmark(FARMHOUSE, -14, 220, 7, yaw=-25)
    piece.landmark(BARN, 15, 390, 10, yaw=20)
    piece.landmark(TRACTOR, 9.5, 360, 3, yaw=50)


def sow(piece, crop, side, along):
    if crop == PASTURE:
        piece.scatter([COW], 7, (8, 18), (side,), along, scale=(1.0, 1.2))
        piece.scatter([APPLE_TREE], 5, (8.5, 19), (side,), along)
    elif crop == WHEAT:
        piece.scatter([HAY_BALE], 6, (7.8, 12), (side,), along, scale=(1, 1.1))
        for x in (14.5, 17, 19.5):
            piece.line([WHEAT_ROW], side * x, 15, along)
    else:
        for x in np.arange(8.6, FIELD_EDGE, 2.7):
            piece.line([ROWS[crop]], side * x, 15, along)


def scenery(piece):
    roadside.string_poles(piece, POLE, -6.8)
    for side, crops in zip(BOTH, CROPS):
        for chunk, crop in enumerate(crops):
            start = chunk * CHUNK_LENGTH
            sow(piece, crop, side, (start, start + CHUNK_LENGTH))
            for x in (8, 12, 16, 20):
                if piece.is_free(side * x, start):
                    piece.place(
                        piece.pick(TREES), side * x, start, x * 40, piece.random.uniform(0.9, 1.3)
                    )

    piece.scatter(TREES, 110, (22.5, 80), scale=(1.0, 1.7))
    piece.scatter(FLOWERS, 220, (5.9, 7), detail=True)
    for x, s in ((44, 90), (-50, 330), (56, 520)):
        piece.place(TURBINE, x, s)
    for mesh, (x, s, y) in zip(BALLOONS, ((18, 170, 14), (-22, 480, 17))):
        piece.place(mesh, x, s, y=y)


def skyline(backdrop):
    far = ("#74b4cc", "#b0dcd0")
    meadows = (("#5cb070", "#a8e070"), ("#c8b454", "#ffe484"))
    for bearing in (-34, -15, 5, 24, 41, *AROUND):
        backdrop.add(backdrop.hill(95, backdrop.random.uniform(26, 36), far), bearing, 335, mist=18)
    for index, bearing in enumerate((-22, -8, 4, 16, 28)):
        backdrop.add(
            backdrop.hill(48, 15 + 3 * (index % 2), meadows[index % 2]),
            bearing,
            270 - 9 * (index % 2),
            mist=10,
        )
    for mesh, (bearing, height) in zip(BALLOONS, ((-6, 46), (10, 37))):
        backdrop.add(mesh.scaled(1.1), bearing, 300, height, haze=0.15)
    backdrop.clouds([(-14, 48, 9), (2, 64, 7), (15, 56, 8), (-22, 74, 6), (25, 42, 6)], "#d8e4fa")


LOCATION = Location(
    sky=Sky(top="#2494f8", horizon="#dcf6f4", sun_direction=(0.5, 0.68, -0.45), fog_distance=320),
    road=Road(
        fence("#d8a060", "#9a6234"),
        asphalt="#666678",
        dashes=WHITE,
        kerb=("#d8b078", "#d0a670"),
        shoulder="#d8b078",
    ),
    terrain=Terrain(relief, fields, patchwork=True),
    landmarks=(homestead, mills, dairy),
    scenery=scenery,
    skyline=skyline,
)
