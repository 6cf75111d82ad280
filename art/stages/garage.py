"""A round workshop with a lit turntable, furnished all the way round for an orbiting camera."""

import numpy as np

from modeling import (
    GLOSSY,
    GLOW,
    MATTE,
    Material,
    Node,
    Sky,
    beam,
    bevelled_box,
    block,
    box,
    cylinder,
    disc,
    lathe,
    lettering,
    loft,
    merge,
    panel,
    shade,
    sticker,
)

from .common import AMBER, CYAN, INK, RED, WHITE, chequers, floor_collider, rings

HALL_RADIUS = 13.0
FURNITURE_RADIUS = 11.9
TURNTABLE_RADIUS = 3.1
FLOOR_HEIGHT = -0.2
BAYS = 32
STEEL = "#c4cee8"
RUBBER = "#2a2e40"
BLUE = "#1f86f0"
LIT_FLOOR = Material("LitFloor", emission=0.6)
FURNISHING = Material("Furnishing", gloss=0.3, emission=0.35)

SKY = Sky(
    top="#0c1028",
    horizon=INK,
    sun_color="#fff4e2",
    sun_direction=(0.3, 0.88, 0.36),
    sun_intensity=0.8,
    ambient_sky="#bcc6e4",
    ambient_ground="#acacc8",
    fog_distance=900,
)


def turntable():
    edge = TURNTABLE_RADIUS
    top = rings(
        [
            (1.7, ["#b9c4e8", "#a3b0dc"], MATTE),
            (edge - 0.3, ["#a3b0dc", "#7482c0"], MATTE),
            (edge - 0.25, "#d6f6ff", GLOW),
            (edge - 0.07, "#6674b4", MATTE),
        ]
    )
    bevel = lathe([(edge, -0.07), (edge - 0.07, 0)], "#8694c8", GLOSSY, 64, smooth=True)
    strip = lathe([(edge, -0.13), (edge, -0.07)], CYAN, GLOW, 64)
    return top + bevel + strip + lathe([(edge, FLOOR_HEIGHT), (edge, -0.13)], "#1a2048", sides=64)


def floor():
    joint = "#222c68"
    bands = [
        (TURNTABLE_RADIUS, "#30a8f0", LIT_FLOOR),
        (3.4, ["#30a8f0", "#3560b0"], LIT_FLOOR),
        (3.9, ["#3560b0", "#34448f"], LIT_FLOOR),
    ]
    for radius in (5.4, 7.0, 8.6):
        bands += [(radius, "#34448f", LIT_FLOOR), (radius + 0.04, joint, LIT_FLOOR)]
    bands += [(10.2, "#324290", LIT_FLOOR), (10.35, AMBER, LIT_FLOOR)]
    bands += [(HALL_RADIUS + 0.5, ["#2c3a84", "#1e2864"], LIT_FLOOR)]

    spoke = panel(0.04, 6.3, joint, LIT_FLOOR).rotated(pitch=90).moved(0, 0.006, 7.05)
    return (rings(bands) + spoke.around(BAYS)).moved(y=FLOOR_HEIGHT)


def wall_bay():
    half = HALL_RADIUS * np.tan(np.pi / BAYS)

    def fade(reach, stops):
        rows = [[(x, y, 0) for x in (reach, -reach)] for y, _ in stops]
        return loft(rows, [[color] for _, color in stops], GLOW)

    face = fade(half, [(0, "#4458c8"), (2.4, "#2c3a90"), (5, "#171d48"), (11, "#0c1028")])
    post = block((0.26, 11, 0.2), "#141a40", GLOW)
    post += fade(0.045, [(0.5, CYAN), (2.2, "#2a88c8"), (4.4, "#141a40")]).moved(z=-0.12)

    step = 2 * half / 4
    stripe = sticker([(0, 0), (step / 2, 0), (step, 0.36), (step / 2, 0.36)], INK, GLOW)
    kerb = block((2 * half, 0.36, 0.3), AMBER, LIT_FLOOR)
    kerb += merge(stripe.moved(index * step - half, 0, -0.16) for index in range(4))
    return (face + post.moved(x=half) + kerb).moved(0, FLOOR_HEIGHT, HALL_RADIUS)


def tool_chest(color):
    body = bevelled_box((1.8, 1.15, 0.8), 0.04, color).moved(y=0.72)
    drawer = panel(1.62, 0.2, shade(color, 0.65)) + box((1.2, 0.045, 0.07), STEEL)
    drawers = merge(drawer.moved(0, 0.33 + 0.255 * index, -0.41) for index in range(4))
    feet = block((0.16, 0.16, 0.7), RUBBER).moved(x=0.7).symmetric()
    return body + drawers + feet + block((1.9, 0.07, 0.88), RUBBER).moved(y=1.29)


def tyre(color=RUBBER):
    profile = [(0.22, 0.24), (0.22, 0), (0.38, 0), (0.45, 0.07), (0.45, 0.22), (0.38, 0.29)]
    return lathe([*profile, profile[0]], color, sides=12, smooth=True)


def tyre_stacks():
    def stack(count):
        return merge(tyre((RUBBER, "#dfe5f5")[i % 2]).moved(y=0.29 * i) for i in range(count))

    return stack(4).moved(x=-0.5) + stack(2).moved(0.5, 0, -0.3)


def oil_drums():
    def drum(color):
        body = cylinder(0.38, 1.1, color)
        return body + lathe([(0.39, 0.4), (0.39, 0.7)], WHITE, smooth=True)

    return drum(BLUE).moved(x=-0.45) + drum(AMBER).moved(0.4, 0, -0.3)


def cones():
    stops = [(0.22, 0.05), (0.15, 0.3), (0.11, 0.46), (0.04, 0.72), (0, 0.72)]
    cone = block((0.52, 0.05, 0.52), "#ff6a1a") + merge(
        lathe(stops[i : i + 2], WHITE if i == 1 else "#ff6a1a", sides=10, smooth=True)
        for i in range(4)
    )
    return cone.moved(-0.4, 0, -0.7) + cone.rotated(yaw=30).moved(x=0.4)


def workbench():
    bench = block((2.3, 0.12, 0.9), "#e0a060").moved(y=0.95)
    bench += block((0.12, 0.95, 0.8), RUBBER).moved(x=1).symmetric()
    bench += bevelled_box((0.7, 0.3, 0.35), 0.04, RED).moved(0.55, 1.22)

    board = box((2.2, 1.2, 0.06), "#5a6cc0")
    for index in range(6):
        length = 0.8 - 0.07 * index
        spanner = panel(0.06, length, STEEL) + disc(0.09, STEEL, sides=6).moved(y=length / 2)
        board += spanner.moved(-0.8 + 0.32 * index, -0.05 * index / 2, -0.05)
    return bench + board.moved(0, 1.95, 0.98)


def shelving(goods):
    frame = block((0.08, 2.6, 0.6), AMBER).moved(x=1.05).symmetric()
    for level, y in enumerate((0.2, 1.15, 2.1)):
        frame += block((2.1, 0.07, 0.6), STEEL).moved(y=y) + goods(level).moved(y=y + 0.07)
    return frame


def paint_tins(level):
    colors = np.roll([RED, AMBER, "#2fb833", BLUE, "#8646ee"], 2 * level).tolist()
    return merge(
        (cylinder(0.16, 0.4, color, sides=8) + cylinder(0.14, 0.44, STEEL, sides=8)).moved(x=x)
        for x, color in zip(np.linspace(-0.78, 0.78, 5), colors)
    )


def trophies(level):
    profile = [(0.13, 0.1), (0.035, 0.18), (0.035, 0.3), (0.17, 0.42), (0.21, 0.66), (0, 0.6)]
    cup = block((0.3, 0.1, 0.3), RUBBER) + lathe(profile, "#ffc83c", sides=8, smooth=True)
    sizes = np.roll((1.1, 0.75, 0.95), level)
    return merge(cup.scaled(size).moved(x=x) for x, size in zip((-0.65, 0, 0.65), sizes))


def wheel_rack():
    def wheel(color):
        spokes = beam((0, 0.27, 0), (0, 0.27, 0.3), 0.07, color).around(5)
        rim = lathe([(0.33, 0.3), (0.27, 0.31)], color)
        return (tyre() + spokes + rim).rotated(pitch=-90)

    colors = (STEEL, AMBER, CYAN, RED)
    places = ((-0.52, 1.1), (0.52, 1.1), (-0.52, 2.1), (0.52, 2.1))
    return merge(wheel(color).moved(x, y, 1.05) for color, (x, y) in zip(colors, places))


def neon_sign(text, color):
    board = box((2.3, 0.85, 0.1), color, GLOW) + box((2.2, 0.75, 0.14), INK, GLOW)
    return (board + lettering(text, 0.42, color, GLOW).moved(z=-0.09)).moved(0, 2.3, 1.0)


def furniture():
    """One set for every other bay; the ring repeats it on the far side."""
    sets = [
        tool_chest(RED) + neon_sign("TUNE", "#ff6ad0"),
        tyre_stacks(),
        workbench(),
        oil_drums() + chequers(7, 4, 0.28).moved(0, 2.2, 1.05),
        shelving(paint_tins),
        cones(),
        wheel_rack(),
        tool_chest(BLUE) + neon_sign("SPEED", AMBER),
        tyre_stacks().mirrored(),
        shelving(trophies),
        oil_drums(),
    ]
    bays = (0, 1, 3, 4, 6, 7, 8, 10, 11, 13, 14)
    ring = merge(
        mesh.moved(0, FLOOR_HEIGHT, FURNITURE_RADIUS).rotated(yaw=360 * bay / BAYS)
        for mesh, bay in zip(sets, bays, strict=True)
    ).around(2)

    # The sun lights only one side of the hall; the other should not be left in the dark.
    glowing = ring.materials == GLOW
    return ring.where(glowing) + ring.where(~glowing).made_of(FURNISHING)


def nodes():
    hall = Node("Hall", floor() + turntable() + wall_bay().around(BAYS), extras={"shadow": False})
    parts = [hall, Node("Furniture", furniture()), floor_collider(HALL_RADIUS)]
    return [Node("Garage", children=parts)]
