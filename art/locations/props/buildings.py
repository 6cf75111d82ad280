"""Houses, towers and the pieces that they are made of."""

import numpy as np

from modeling import MATTE, beam, block, extrude, lathe, merge, panel, shade

#: Windows stand this far off a wall, which is enough for the depth buffer deep in the fog.
RELIEF = 0.1
FOUNDATION = 2.5
GLASS = ["#2f6fc4", "#8fd8ff", "#8fd8ff", "#2f6fc4"]


def on_walls(width, depth, facade):
    """Puts `facade(length of the wall)` on the front and both sides of a building."""
    side = facade(depth).moved(z=-width / 2 - RELIEF)
    front = facade(width).moved(z=-depth / 2 - RELIEF)
    return front + side.rotated(yaw=90) + side.rotated(yaw=-90)


def repeated(mesh, length, spacing):
    """As many copies side by side as fit into `length`."""
    count = max(1, int(length // spacing))
    return merge(mesh.moved(x=(index - (count - 1) / 2) * spacing) for index in range(count))


def walls(width, height, depth, color):
    """A block that reaches into the ground and darkens towards it."""
    body = block((width, height + FOUNDATION, depth), color).moved(y=-FOUNDATION)
    return body.graded(shade(color, 0.72), color)


def framed_window(frame="#ffffff", glass=GLASS, material=MATTE):
    return panel(1.25, 1.35, frame) + panel(0.9, 1.0, glass, material).moved(z=-0.05)


def gable_roof(width, depth, rise, color, thickness=0.3, eaves=0.6):
    """Its ridge runs along z and its slopes rest on walls `width` apart at y = 0."""
    reach, drop = width / 2 + eaves, eaves * rise / (width / 2)
    underside = [(-reach, -drop), (0, rise), (reach, -drop)]
    topside = [(x, y + thickness) for x, y in reversed(underside)]
    return extrude(underside + topside, depth + 2 * eaves, color)


def hip_roof(width, depth, rise, color):
    pyramid = lathe([(0, 0), (0.5**0.5, 0), (0, 1)], color, sides=4).rotated(yaw=45)
    return pyramid.scaled((width, rise, depth))


def house(size, rise, wall, roof, window=None, door="#6b4029"):
    width, height, depth = size
    window = window or framed_window()
    gable = extrude([(-width / 2, 0), (width / 2, 0), (0, rise)], depth, wall)
    floors = np.arange(1.7, height, 2.6)

    def facade(length):
        return merge(repeated(window, length, 2.8).moved(y=y) for y in floors)

    return merge(
        [
            walls(width, height, depth, wall),
            (gable + gable_roof(width, depth, rise, roof)).moved(y=height),
            on_walls(width, depth, facade),
            window.scaled(0.8).moved(y=height + rise * 0.3, z=-depth / 2 - RELIEF),
            panel(1.1, 2.1, door).moved(y=1.0, z=-depth / 2 - 2 * RELIEF),
        ]
    )


def chimney(color="#9a94a8"):
    return block((0.8, 2.2, 0.8), color) + block((1.0, 0.25, 1.0), shade(color, 0.6)).moved(y=2.2)


def trestle(base, top, height, color, storeys=3, thickness=0.25):
    """Four braced legs, `base` apart on the ground and `top` apart at `height`."""

    def corner(storey, side):
        half = np.interp(storey, (0, storeys), (base, top)) / 2
        return (side * half, np.interp(storey, (0, storeys), (-1.5, height)), -half)

    bars = [beam(corner(0, 1), corner(storeys, 1), thickness, color, capped=False)]
    for storey in range(storeys):
        for side in (-1, 1):
            ends = corner(storey, side), corner(storey + 1, -side)
            bars.append(beam(*ends, thickness * 0.55, color, capped=False))
    return merge(bars).around(4)
