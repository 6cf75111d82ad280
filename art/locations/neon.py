"""A night strip of glowing towers, palms and light tunnels under a striped sun."""

import numpy as np

from modeling import GLOW, Sky, beam, block, disc, lathe, loft, merge, mix, panel, tube

from .backdrop import SKY_DISTANCE
from .location import Location
from .props import buildings, nature, roadside
from .road import Road, wall
from .route import BOTH
from .terrain import Terrain

CYAN, PINK, VIOLET, AMBER = "#30f0ff", "#ff40c0", "#a868ff", "#ffc840"
NIGHT = "#262060"
GRID_CELL = 7.5


def relief(x, _s):
    return np.zeros_like(x)


def floor(x, _s, _height):
    return mix("#54309c", "#1c1850", (np.abs(x) - 4) / 6)


def grid():
    """Five cells' worth of glowing lines, for the right side of the road."""

    def line(width, length):
        return panel(width, length, VIOLET, GLOW).rotated(pitch=90).moved(y=0.14)

    along = merge(line(0.12, 5 * GRID_CELL).moved(x=x) for x in (0, 3, 6, 9))
    return along + merge(line(30, 0.22).moved(14, 0, GRID_CELL * cell) for cell in range(-2, 3))


def tower(width, height, trim, lights, seed):
    random = np.random.default_rng(seed)

    def facade(length):
        windows = [
            panel(1.5, 1.1, mix(NIGHT, lights, random.choice((0.25, 0.6, 1))), GLOW).moved(x, y)
            for x in np.arange(-length / 2 + 2, length / 2 - 1, 2.4)
            for y in np.arange(5, height - 1.5, 2.6)
            if random.random() < 0.6
        ]
        edges = panel(0.3, height, trim, GLOW).moved(length / 2 - 0.1, height / 2).symmetric()
        shop = panel(length - 2, 2.6, [trim, NIGHT, NIGHT, trim], GLOW).moved(y=1.5)
        return merge(windows) + edges + shop

    body = block((width, height, width), NIGHT).graded("#4c3494", NIGHT)
    crown = block((width + 0.5, 0.4, width + 0.5), trim, GLOW) + block(
        (width / 2, 3, width / 2), NIGHT
    )
    crown += lathe([(0.2, 3), (0, 8)], trim, GLOW, 3)
    return body + buildings.on_walls(width, width, facade) + crown.moved(y=height)


def light_ring(color):
    """Half an octagon of light over the road, in a dark frame."""
    corners = [(7, -0.5), (7.8, 5), (4.4, 9), (-4.4, 9), (-7.8, 5), (-7, -0.5)]
    path = np.pad(corners, ((0, 0), (0, 1)))
    frame = tube(path * (1.05, 1.045, 1), 0.4, "#3c3088", sides=4, smooth=False, capped=False)
    return frame + tube(path, 0.22, color, GLOW, 4, capped=False).moved(z=-0.2)


def light_mast(color):
    arm = beam((0, 6.4, 0), (0, 7.4, -2.2), 0.2, color, GLOW)
    return (
        block((0.2, 6.5, 0.2), "#4c409c") + block((0.26, 2.4, 0.26), color, GLOW).moved(y=1) + arm
    )


def pyramid():
    edge = beam((9, 0, 9), (0, 15, 0), 0.35, AMBER, GLOW).around(4)
    bands = merge(
        block((18.3 * (1 - y / 15), 0.25, 18.3 * (1 - y / 15)), PINK, GLOW).moved(y=y)
        for y in (3, 6, 9, 12)
    )
    return buildings.hip_roof(18, 18, 15, "#38288c") + edge + bands


def halo_tower():
    spire = lathe(
        [(2.4, 0), (0.9, 10), (0.7, 17), (0, 28)], ["#4c3494", VIOLET, PINK, "#ffffff"], GLOW, 6
    )
    for y, radius, color in ((12, 3.5, PINK), (15, 5.5, CYAN), (18, 3.5, PINK)):
        spire += lathe([(0, -0.9), (radius, 0)], [NIGHT, "#5c44b0"], sides=12).moved(y=y)
        spire += lathe([(radius, 0), (radius, 0.45), (0, 0.9)], color, GLOW).moved(y=y)
    return spire


TOWERS = [
    tower(10, 17, CYAN, "#a0f0ff", 1),
    tower(11, 24, PINK, AMBER, 2),
    tower(9, 13, AMBER, "#ff90e0", 3),
    tower(10, 28, VIOLET, CYAN, 4),
]
PALMS = [
    nature.palm(6.5, 1.0, leaves, ("#38288c", VIOLET)).made_of(GLOW)
    for leaves in (("#1878d8", CYAN), ("#a020b0", "#ff80d8"))
]
BILLBOARDS = [
    roadside.signboard(text, (6, 2.6), height, "#181040", letters, frame, GLOW)
    for text, height, letters, frame in (
        ("ARCADE", 6, CYAN, PINK),
        ("DISCO", 4.6, AMBER, CYAN),
        ("HOTEL", 7, PINK, AMBER),
    )
]
RINGS = [light_ring(color) for color in (CYAN, VIOLET, PINK, VIOLET)]
MASTS = {-1: light_mast(PINK), 1: light_mast(CYAN)}
GRID = grid()
SIGNS = roadside.chevron_signs("#181040", AMBER, GLOW)


def tunnel(piece, start, count):
    for index in range(count):
        piece.span(RINGS[index % len(RINGS)], start + 14 * index, 8)


def plaza(piece, mesh, x, s):
    piece.place(mesh, x, s, yaw=20)
    for back in range(-10, 90, 10):
        piece.clear(x, s - back, 9)


def gateway(piece):
    tunnel(piece, 130, 8)
    plaza(piece, halo_tower(), -18, 430)


def casino(piece):
    plaza(piece, pyramid(), 23, 230)
    tunnel(piece, 440, 4)


def speedway(piece):
    tunnel(piece, 280, 12)


def scenery(piece):
    roadside.mark_bends(piece, SIGNS)
    for index, s in enumerate(range(50, 600, 85)):
        side = (-1) ** index
        if piece.is_free(side * 10, s):
            piece.place(piece.pick(BILLBOARDS), side * 10.5, s, yaw=side * 15)
            piece.clear(side * 9, s - 7, 8)

    for side in BOTH:
        piece.line(TOWERS, side * 21, 24, yaw=side * 90)
        piece.line(TOWERS, side * 40, 50, yaw=side * 90, scale=1.15)
        piece.line([MASTS[side]], side * 6.5, 37.5, yaw=side * 90)
        piece.scatter(PALMS, 28, (8.5, 12), (side,))
        for s in np.arange(2.5, 80, 5) * GRID_CELL:
            piece.place(GRID, side * 7.2, s, yaw=90 - side * 90)


def striped_sun(radius):
    """A disc cut into slats whose gaps widen towards the bottom."""
    slats = []
    edges = [(-0.62, -0.54), (-0.44, -0.33), (-0.25, -0.11), (-0.05, 0.12), (0.16, 1.0)]
    for bottom, top in edges:
        heights = np.sin(np.linspace(np.arcsin(bottom), np.arcsin(top), 10 if top == 1 else 2))
        rows = [[(side * np.sqrt(1 - y * y), y, 0) for side in (-1, 1)] for y in heights]
        slats.append(loft(rows, mix("#ff38a8", "#ffe860", (heights + 0.4) / 1.3)[:, np.newaxis]))
    return merge(slats).facing((0, 0, -1)).scaled(radius)


def skyline(backdrop):
    random = backdrop.random
    backdrop.add(striped_sun(34), 0, SKY_DISTANCE - 10, 36)
    for bearing in (*np.arange(-32, 33, 2.2), *range(40, 321, 7)):
        width, height = random.uniform(8, 13), random.uniform(14, 20) + min(
            abs(bearing), 18
        ) * random.uniform(0.5, 2)
        shape = panel(width, height, mix("#2c1c70", "#48248c", random.random())).moved(y=height / 2)
        for y in np.arange(10, height - 2, 5):
            light = panel(width * 0.5, 0.7, mix("#48248c", random.choice((CYAN, PINK, AMBER)), 0.6))
            shape += light.moved(random.uniform(-2, 2), y, -1)
        backdrop.add(shape, bearing, random.uniform(300, 340), mist=8)
    for index in range(160):
        star = disc(random.uniform(0.3, 0.65), "#e8e0ff", sides=4)
        bearing = random.uniform(-28, 28) if index % 2 else random.uniform(28, 332)
        backdrop.add(star, bearing, SKY_DISTANCE - 5, random.uniform(45, 110))


LOCATION = Location(
    sky=Sky(
        top="#100c40",
        horizon="#8434a8",
        sun_color="#d0dcff",
        sun_intensity=0.7,
        sun_direction=(0.3, 0.8, -0.5),
        ambient_sky="#a098dc",
        ambient_ground="#9860b0",
        reflection_top="#40c8ff",
        reflection_horizon="#ff80e0",
        fog_distance=300,
    ),
    road=Road(
        wall("#3c3088", PINK, "#5c4cb8", glowing=True),
        asphalt="#38365c",
        dashes=AMBER,
        edge_line=CYAN,
        kerb=("#5c4cb8", "#2c2868"),
        shoulder="#48308c",
        markings=GLOW,
    ),
    terrain=Terrain(relief, floor),
    landmarks=(gateway, casino, speedway),
    scenery=scenery,
    skyline=skyline,
)
