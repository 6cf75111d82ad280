"""The show floor on which a new car is revealed: a podium of light before a sunburst wall."""

import numpy as np

from modeling import (
    GLOW,
    MATTE,
    Material,
    Node,
    Sky,
    beam,
    block,
    box,
    cylinder,
    disc,
    lathe,
    loft,
    merge,
    polygon,
    sticker,
)

from .common import AMBER, CYAN, LIGHT, NO_LIGHT, WHITE, floor_collider, rings

PODIUM_RADIUS = 3.6
PODIUM_RIM = 4.2
STAGE_RADIUS = 21.0
FLOOR_RADIUS = 60.0
RAYS = 32
NIGHT = "#1a1450"
PINK = "#ff5ac8"
SHOW_FLOOR = Material("ShowFloor", emission=0.45)

SKY = Sky(
    top="#100c38",
    horizon=NIGHT,
    sun_color="#fff4e2",
    sun_direction=(-0.3, 0.8, -0.5),
    ambient_sky="#bcc0e8",
    ambient_ground="#b0a0d0",
    reflection_top="#9c9cff",
    fog_distance=900,
)


def sunburst(radii, bright, dim, material):
    """Rays on the ground, alternately in two sets of colours with one for each radius."""
    angles = np.linspace(0, 2 * np.pi / RAYS, 3)
    rows = [[(r * np.sin(a), 0, r * np.cos(a)) for a in angles] for r in radii]
    pair = merge(
        loft(rows, [[color] for color in colors], material).rotated(yaw=index * 360 / RAYS)
        for index, colors in enumerate((bright, dim))
    )
    return pair.facing((0, 1, 0)).around(RAYS // 2)


def floor():
    podium = rings(
        [
            (2.0, ["#e4e4fc", "#ccccf4"], MATTE),
            (PODIUM_RADIUS - 0.3, ["#ccccf4", "#9890dc"], MATTE),
            (PODIUM_RADIUS - 0.24, WHITE, GLOW),
            (PODIUM_RADIUS - 0.12, "#7c70c8", MATTE),
            (PODIUM_RADIUS, "#ffd23c", GLOW),
            (PODIUM_RIM - 0.08, "#2c2078", MATTE),
            (PODIUM_RIM, PINK, GLOW),
        ]
    )
    bulb = disc(0.09, "#fff4c0", GLOW, 8).rotated(pitch=90).moved(0, 0.01, 3.86)
    radii = (PODIUM_RIM, 10, STAGE_RADIUS, FLOOR_RADIUS)
    bright = ("#8c58f0", "#5c3cc4", "#402c9c", NIGHT)
    dim = ("#6c40d4", "#4830a8", "#342484", NIGHT)
    return podium + bulb.around(RAYS) + sunburst(radii, bright, dim, SHOW_FLOOR)


def star(radius, color):
    angles = np.arange(10) * np.pi / 5
    reach = radius * np.where(np.arange(10) % 2, 0.48, 1)
    return sticker(np.column_stack([reach * np.sin(angles), reach * np.cos(angles)]), color, GLOW)


def arch(radius, thickness, color):
    half = lathe([(radius + thickness, 0), (radius, 0)], color, GLOW, 48).rotated(pitch=-90)
    return half.where(half.centers()[:, 1] > 0)


def back_wall():
    """Rays and arches of bulbs around a star, on top of three lit steps."""
    rays = sunburst(
        (0, 6, 14, 34),
        ("#ffb0f0", "#b060f8", "#5c38c8", "#100c38"),
        ("#f080e8", "#8444e4", "#402898", "#100c38"),
        GLOW,
    ).rotated(pitch=-90)
    wall = rays.where(rays.centers()[:, 1] > 0)
    for radius, color, bulbs in ((4.6, AMBER, 15), (7.6, CYAN, 23)):
        wall += arch(radius, 0.7, "#2c2078").moved(z=-0.1)
        wall += (arch(radius, 0.1, color) + arch(radius + 0.6, 0.1, color)).moved(z=-0.2)
        bulb = disc(0.16, "#fff8d8", GLOW, 8).moved(0, radius + 0.35, -0.2)
        wall += merge(bulb.rotated(roll=roll) for roll in np.linspace(-84, 84, bulbs))
    wall += star(2.0, "#ff9214").moved(0, 2.1, -0.2) + star(1.6, "#ffe24c").moved(0, 2.1, -0.3)

    steps = merge(
        block((70, 0.3 * level, 1), "#4830a8").moved(z=level - 3.5)
        + box((70, 0.06, 0.06), (CYAN, PINK)[level % 2], GLOW).moved(0, 0.3 * level, level - 4)
        for level in (1, 2, 3)
    )
    return (wall.moved(y=0.9) + steps).moved(z=STAGE_RADIUS + 3)


def light_tower(color):
    leg = beam((0.35, 0, 0.35), (0.35, 9, 0.35), 0.1, "#b4b4e4")
    leg += merge(
        beam((0.35 * (-1) ** y, y, 0.35), (-0.35 * (-1) ** y, y + 1, 0.35), 0.06, "#8c88cc")
        for y in range(9)
    )
    lamp = cylinder(0.36, 0.6, NIGHT, sides=8) + cylinder(0.28, 0.63, color, GLOW, 8)
    lamps = merge(lamp.rotated(pitch=-105).moved(0, y, -0.35) for y in (4.5, 6.5, 8.5))
    return leg.around(4) + lamps


def searchlights():
    def shaft(color):
        points = [(-0.15, 0, 0), (-1.5, 17, 0), (1.5, 17, 0), (0.15, 0, 0)]
        return polygon(points, [color, NO_LIGHT, NO_LIGHT, color], LIGHT)

    pair = shaft("#50a8d0").rotated(roll=-16).moved(x=3.2)
    pair += shaft("#c058a8").rotated(roll=20).moved(6.6, 0, 0.1)
    return pair.symmetric().moved(0, 0.3, STAGE_RADIUS + 0.4)


def nodes():
    towers = merge(
        light_tower((AMBER, CYAN, PINK)[index % 3]).moved(z=STAGE_RADIUS + 1).rotated(yaw=bearing)
        for index, bearing in enumerate((24, 45, 70, 100))
    )
    parts = [
        Node("Stage", floor() + back_wall() + towers.symmetric(), extras={"shadow": False}),
        Node("Searchlights", searchlights(), extras={"shadow": False}),
        Node("CameraPoint", position=(0, 3.6, -13)),
        Node("CameraTarget", position=(0, 1.4, 0)),
        floor_collider(FLOOR_RADIUS),
    ]
    return [Node("Reveal", children=parts)]
