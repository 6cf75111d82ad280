"""A bright boulevard of shops and towers, with a clock tower, a monorail and a big wheel."""

import numpy as np

from modeling import (
    Sky,
    beam,
    bevelled_box,
    block,
    box,
    disc,
    lathe,
    lettering,
    merge,
    mix,
    panel,
    shade,
    sticker,
    tube,
)

from .backdrop import AROUND, sunlit
from .location import Location
from .props import buildings, nature, roadside
from .road import Road, wall
from .route import BOTH
from .terrain import Terrain

WHITE = "#ffffff"
NAVY = "#2a3568"
STOREY = 3.0
PAVEMENT_EDGE = 13
FACADES = ("#ff8a70", "#ffd060", "#68d0c4", "#f8ecd8", "#8cacf8", "#f8a0c0")
AWNINGS = ("#1f86f0", "#ee2f3c", "#ff9214", "#2fb833", "#ee2f3c", "#8646ee")


def relief(x, _s):
    return np.zeros_like(x)


def paving(x, s, _height):
    slabs = mix("#d4d0d8", "#e6e0e0", (s // 7.5 + np.digitize(np.abs(x), (7.5, 10))) % 2)
    return mix(slabs, "#74cc4c", np.abs(x) > PAVEMENT_EDGE)


def town_house(storeys, color, awning):
    """With a shop on the ground floor."""
    width, depth, height = 12, 9, STOREY * storeys + 1.2
    window = panel(1.5, 1.8, buildings.GLASS)

    def facade(length):
        floors = np.arange(1, storeys) * STOREY + 2
        shop = panel(length - 2, 2.1, buildings.GLASS).moved(y=1.4)
        return shop + merge(buildings.repeated(window, length, 2.8).moved(y=y) for y in floors)

    stripes = merge(
        panel(1.25, 1.9, (awning, WHITE)[index % 2]).moved(x=1.25 * (index - 3.5))
        for index in range(8)
    )
    return merge(
        [
            buildings.walls(width, height, depth, color),
            buildings.on_walls(width, depth, facade),
            stripes.rotated(pitch=55).moved(0, 3.1, -depth / 2 - 0.75),
            box((width + 0.7, 0.6, depth + 0.7), WHITE).moved(y=height),
            box((width + 0.4, 0.3, depth + 0.4), WHITE).moved(y=3.8),
            block((3, 1.8, 3), shade(color, 0.7)).moved(2, height),
        ]
    )


def office_tower(height, frame, glass):
    def facade(length):
        floors = np.arange(3, height - 1, 3.4)
        return merge(panel(length - 1.6, 2.2, mix(*glass, y / height)).moved(y=y) for y in floors)

    crown = block((8, 3, 8), frame) + lathe([(0.3, 0), (0, 9)], WHITE, sides=3)
    return (
        buildings.walls(13, height, 13, frame)
        + buildings.on_walls(13, 13, facade)
        + crown.moved(y=height)
    )


def street_lamp():
    """Reaches out towards -z and carries a banner."""
    mast = tube(
        [(0, 0, 0), (0, 6.6, 0), (0, 7.5, -0.8), (0, 7.6, -2.2)], 0.09, NAVY, sides=4, capped=False
    )
    banner = box((0.05, 1.7, 0.8), "#ff9214").moved(0, 5, -0.5)
    return mast + banner + box((0.45, 0.18, 1.0), WHITE).moved(0, 7.55, -2.4)


def sign_gantry():
    frame = beam((6.8, 0, 0), (6.8, 9.2, 0), 0.35, roadside.STEEL).symmetric()
    frame += merge(box((13.6, 0.2, 0.2), roadside.STEEL).moved(y=y) for y in (7.8, 9))
    arrow = sticker([(-0.5, 0), (0.5, 0), (0, -0.45)], WHITE).moved(y=-0.4)
    for x, text, color in ((-2.7, "CENTRE", "#1f9c58"), (2.7, "AIRPORT", "#1f76e0")):
        board = box((5, 2.4, 0.1), WHITE) + box((4.75, 2.15, 0.24), color)
        board += (lettering(text, 0.75, WHITE).moved(y=0.35) + arrow).moved(z=-0.2)
        frame += board.moved(x, 8.4, -0.25)
    return frame


def clock_tower():
    face = disc(2.0, NAVY) + disc(1.75, WHITE).moved(z=-0.08)
    face += (panel(0.2, 1.5, NAVY).moved(y=0.65) + panel(1.1, 0.24, NAVY).moved(x=0.45)).moved(
        z=-0.16
    )
    slit = merge(panel(1, 2.4, buildings.GLASS).moved(y=y) for y in (3, 7, 11))
    return merge(
        [
            buildings.walls(4.6, 14, 4.6, "#e8845a"),
            buildings.on_walls(4.6, 4.6, lambda _: slit),
            box((5.4, 5, 5.4), "#fff0d0").moved(y=16.5),
            buildings.on_walls(5.4, 5.4, lambda _: face.moved(y=16.5)),
            buildings.hip_roof(6.2, 6.2, 5.5, "#19b0a0").moved(y=19),
        ]
    )


def monorail():
    track = box((60, 1.1, 1.6), "#e6e4f0").moved(y=8)
    piers = merge(block((1.3, 7.6, 1.4), "#c8c8dc").moved(x=x) for x in (8.2, 28)).symmetric()
    car = bevelled_box((7.2, 2.6, 2.4), 0.5, WHITE) + box((6.6, 0.4, 2.5), "#ee2f3c").moved(y=-0.55)
    car += buildings.repeated(panel(1.2, 0.85, buildings.GLASS), 6.4, 1.5).moved(0, 0.3, -1.3)
    return track + piers + merge(car.moved(x, 9.8) for x in (-10.5, -3, 4.5))


def big_wheel():
    radius, spokes = 11, 12
    parts = [disc(1.2, "#ffd23c").moved(z=-0.9)]
    for index in range(spokes):
        arm = beam((0, 0, 0), (0, radius, 0), 0.2, WHITE, capped=False)
        arm += box((2 * radius * np.tan(np.pi / spokes), 0.4, 0.4), "#ff5a8a").moved(y=radius)
        angle = 2 * np.pi * index / spokes
        cabin = box((1.8, 1.8, 1.6), AWNINGS[index % 6]) + panel(1.4, 0.7, "#dff6ff").moved(
            0, 0.25, -0.9
        )
        parts += [
            arm.rotated(roll=np.degrees(angle)),
            cabin.moved(radius * np.sin(angle), radius * np.cos(angle) - 0.9),
        ]
    legs = beam((6, -15, -1), (0, 0, -0.5), 0.6, "#e6e4f0").symmetric().around(2)
    return (merge(parts) + legs).moved(y=14)


HOUSES = [
    town_house(storeys, *colors) for storeys, *colors in zip((3, 4, 3, 5, 4, 2), FACADES, AWNINGS)
]
TOWERS = [
    office_tower(24, WHITE, ("#2f7cd8", "#9ce4ff")),
    office_tower(31, "#4a68b8", ("#58b4f0", "#d4f6ff")),
    office_tower(21, "#f8dcb4", ("#1f9cac", "#a0f0ec")),
]
LAMP = street_lamp()
GANTRY = sign_gantry()
STREET_TREES = [
    nature.broadleaf(nature.GREEN).scaled(0.8),
    nature.broadleaf(nature.FRESH_GREEN, 3).scaled(0.85),
]
PARK_TREES = [nature.round_tree(nature.GREEN), nature.round_tree(nature.AUTUMN)]
PLANTERS = [
    block((1.0, 0.45, 2.2), "#b88460") + nature.bush(colors).scaled((0.65, 0.7, 1.3)).moved(y=0.35)
    for colors in (nature.PINK, nature.GREEN, nature.AUTUMN)
]


def park(piece, side, along):
    piece.scatter(PARK_TREES, 14, (14, 34), (side,), along, scale=(0.7, 1.0))
    for s in range(*along, 10):
        piece.clear(side * 22, s, 12)


def old_town(piece):
    piece.span(GANTRY, 120, 7)
    piece.place(clock_tower(), -14, 335)
    park(piece, -1, (260, 345))


def station(piece):
    piece.span(monorail(), 210, 30, room=7)
    piece.span(GANTRY, 480, 7)


def fairground(piece):
    piece.place(big_wheel(), 22, 300, yaw=15)
    park(piece, 1, (180, 310))


def scenery(piece):
    for side in BOTH:
        piece.line(HOUSES, side * 17, 600 / 44, yaw=side * 90)
        piece.line(TOWERS, side * 32, 30, yaw=side * 90)
        piece.line([LAMP], side * 6.6, 30, yaw=side * 90)
        piece.line(STREET_TREES, side * 9.2, 20)
        piece.line(PLANTERS, side * 7.2, 15)


def skyline(backdrop):
    def skyscraper(width, height):
        body = block((width, 20, width), WHITE) + block((width, height - 20, width), WHITE).moved(
            y=20
        )
        crown = block((width * 0.6, 5, width * 0.6), WHITE) + lathe(
            [(0.6, 0), (0, 14)], WHITE, sides=3
        )
        return sunlit((body + crown.moved(y=height)).rotated(yaw=-25), "#7ca4e4", "#c4e0fc")

    for distance, heights, haze in ((340, (40, 68), 0.35), (290, (24, 44), 0.05)):
        for bearing in (*np.arange(-30, 31, 3.4), *AROUND):
            tower = skyscraper(backdrop.random.uniform(9, 14), backdrop.random.uniform(*heights))
            backdrop.add(
                tower, bearing + backdrop.random.uniform(-1, 1), distance, haze=haze, mist=26
            )
    backdrop.clouds([(-8, 74, 7), (7, 68, 6), (18, 80, 6)])


LOCATION = Location(
    sky=Sky(
        top="#3896f8",
        horizon="#dceeff",
        sun_direction=(-0.35, 0.78, -0.52),
        ambient_sky="#bcc8e4",
        ambient_ground="#b0a8a8",
    ),
    road=Road(
        wall("#dcdce8", "#ffc400", "#b8bcd4"),
        asphalt="#4e5468",
        dashes=WHITE,
        edge_line="#ffd23c",
        kerb=(WHITE, "#3a3f58"),
        shoulder="#b8b8c8",
    ),
    terrain=Terrain(relief, paving, patchwork=True),
    landmarks=(old_town, station, fairground),
    scenery=scenery,
    skyline=skyline,
)
