"""Bumper kits and exhausts. Each is a detail that measures the shell it is put on."""

import numpy as np

from modeling import normalized

from . import finishes as finish
from .aero import spot_lamp
from .body import ARCH_GAP
from .details import moulding
from .surfaces import FRONT, REAR, block, disc, plate, solid, tube, turned

TITANIUM = finish.trim("#4f7dff")


def _nose_y(shell, x, z):
    return shell.hull.seen_from(FRONT, (x, z))[1]


def _tail_y(shell, x, z):
    return shell.hull.seen_from(REAR, (x, z))[1]


def _both_sides(right_half):
    """A path across the car from its right half, listed from the outside in."""
    return list(right_half) + [(-x, y, z) for x, y, z in reversed(right_half) if x > 0]


def air_dam(shell, part):
    height = shell.body.floor + 0.07
    dam = [(-0.08, -0.11), (0.1, -0.11), (0.085, -0.05), (-0.02, 0.04)]
    moulding("nose", height, dam, finish.PAINT)(shell, part)
    edge = [(0, -0.135), (0.135, -0.135), (0.135, -0.105), (0, -0.095)]
    moulding("nose", height, edge, finish.WHITE)(shell, part)


def splitter(shell, part):
    floor = shell.body.floor
    blade = [(-0.1, -0.1), (0.22, -0.1), (0.22, -0.075), (-0.05, -0.03)]
    moulding("nose", floor + 0.06, blade, finish.CARBON)(shell, part)
    edge = [(0.215, -0.104), (0.245, -0.104), (0.245, -0.07), (0.215, -0.07)]
    moulding("nose", floor + 0.06, edge, finish.RED)(shell, part)

    foot = (0.3, _nose_y(shell, 0.3, floor + 0.06) + 0.17, floor - 0.02)
    head = (0.3, _nose_y(shell, 0.3, floor + 0.26) - 0.01, floor + 0.26)
    part.add_pair(tube([foot, head], 0.012, 4), finish.CHROME)

    for height in (floor + 0.15, floor + 0.26):
        path, outwards = shell.contour(shell.body.nose, height)
        rings = [
            [
                point - out * 0.03 + (0, 0, rise + 0.02),
                point + out * width + (0, 0, rise),
                point - out * 0.03 + (0, 0, rise - 0.01),
            ]
            for point, out, width, rise in zip(
                path[5:8], outwards[5:8], (0.02, 0.11, 0.1), (-0.03, 0, 0.06)
            )
        ]
        part.add_pair(solid(rings), finish.CARBON)


def _skid_plate(part, y, floor, sign):
    side = [(0.07, 0.13), (0.1, 0.1), (0.03, -0.05), (-0.3, -0.06), (-0.1, 0.13)]
    part.add(plate([(y + sign * a, floor + b) for a, b in side], 0, 0.56), finish.STEEL)


def rally_lamps(shell, part):
    floor = shell.body.floor
    height = floor + 0.36
    y = max(_nose_y(shell, 0, z) for z in (height - 0.15, height)) + 0.09
    _skid_plate(part, _nose_y(shell, 0, floor + 0.1), floor, 1)
    root = (0.56, _nose_y(shell, 0.56, height - 0.14) - 0.05, height - 0.14)
    part.add(tube(_both_sides([root, (0.5, y - 0.03, height - 0.12)]), 0.025), finish.BLACK)
    spot_lamp(part, (0.14, y, height + 0.01), 0.115)
    spot_lamp(part, (0.41, y - 0.02, height - 0.02), 0.09, "#ffd21e")


def bull_bar(shell, part):
    floor = shell.body.floor
    top = max(shell.belt(shell.body.nose.y) - 0.02, floor + 0.45)
    y = _nose_y(shell, 0, floor + 0.25) + 0.13
    hoop = [
        (0.36, y - 0.3, floor),
        (0.36, y, floor + 0.06),
        (0.36, y + 0.01, top - 0.08),
        (0.28, y, top),
    ]
    part.add(tube(_both_sides(hoop), 0.038), finish.CHROME)

    path, outwards = shell.contour(shell.body.nose, floor + 0.2)
    guard = [path[7] - outwards[7] * 0.03] + [path[i] + outwards[i] * 0.11 for i in (6, 5, 3, 0)]
    part.add(tube(_both_sides(guard), 0.034), finish.CHROME)
    part.add_pair(
        block((0.2, y + 0.035, (top + floor) / 2 + 0.03), (0.07, 0.07, top - floor - 0.1)),
        finish.BLACK,
    )


def rear_skirt(shell, part):
    height = shell.body.floor + 0.1
    skirt = [(-0.08, -0.12), (0.09, -0.12), (0.075, -0.05), (-0.02, 0.02)]
    moulding("tail", height, skirt, finish.PAINT)(shell, part)
    edge = [(0, -0.145), (0.12, -0.145), (0.12, -0.115), (0, -0.105)]
    moulding("tail", height, edge, finish.WHITE)(shell, part)


def diffuser(shell, part):
    floor = shell.body.floor
    tray = [(-0.15, -0.07), (0.14, -0.02), (0.14, 0.005), (-0.05, 0.01)]
    moulding("tail", floor + 0.1, tray, finish.CARBON)(shell, part)
    for x in (0.12, 0.36, 0.6, 0.78):
        y = _tail_y(shell, x, floor + 0.12)
        fin = [
            (y + 0.2, floor - 0.05),
            (y - 0.19, floor - 0.07),
            (y - 0.15, floor + 0.11),
            (y + 0.2, floor + 0.1),
        ]
        part.add_pair(plate(fin, x, 0.028), finish.RED)


def mud_flaps(shell, part):
    body = shell.body
    y = body.axles[1] - body.wheel_radius - ARCH_GAP - 0.03
    x = body.track / 2 + 0.05
    flap = [(y + 0.01, 0.45), (y - 0.015, 0.45), (y - 0.1, 0.08), (y - 0.075, 0.08)]
    part.add_pair(plate(flap, x, 0.38), finish.YELLOW)
    hem = [(y - 0.05, 0.2), (y - 0.08, 0.2), (y - 0.095, 0.14), (y - 0.065, 0.14)]
    part.add_pair(plate(hem, x, 0.385), finish.BLACK)
    _skid_plate(part, _tail_y(shell, 0, body.floor + 0.14), body.floor - 0.02, -1)


def bash_bar(shell, part):
    look = finish.trim("#b6ff2a")
    floor = shell.body.floor
    for height in (floor + 0.07, floor + 0.33):
        path, outwards = shell.contour(shell.body.tail, max(height, floor + 0.12))
        bar = [path[7] - outwards[7] * 0.03] + [path[i] + outwards[i] * 0.11 for i in (6, 5, 3, 0)]
        part.add(tube(_both_sides([(x, y, height) for x, y, _ in bar]), 0.03), look)
    ends = [(0.22, _tail_y(shell, 0.22, floor + z) - 0.11, floor + z) for z in (0.12, 0.33)]
    part.add_pair(tube([np.subtract(ends[0], (0, 0, 0.05)), ends[1]], 0.024), look)


def _pipe_end(part, tip, direction, radius, length, look, collar):
    """A pair of open pipes that end at `tip`."""
    direction = normalized(direction)
    part.add_pair(turned([(radius * 0.9, -length), (radius, -0.05)], tip, direction, 10), look)
    mouth = [(radius, -0.05), (radius * 1.04, 0), (radius * 0.8, 0)]
    part.add_pair(turned(mouth, tip, direction, 10, sharp=(1,)), collar)
    part.add_pair(disc(tip - direction * 0.004, direction, radius * 0.82, 10), finish.VOID)
    pitch = np.degrees(np.arcsin(direction[2]))
    part.tips += [(np.multiply(tip, (side, 1, 1)), pitch) for side in (1, -1)]


def tail_pipes(xs, radius, reach=0.09, look=finish.CHROME, collar=finish.CHROME, rise=0.0):
    def add(shell, part):
        z = shell.body.floor + 0.19
        for x in xs:
            tip = np.array([x, _tail_y(shell, xs[0], z) - reach, z + rise * reach])
            _pipe_end(part, tip, (0, -1, rise), radius, reach + 0.15, look, collar)

    return add


def stacks(shell, part):
    """Long pipes that sweep up behind the tail."""
    z = shell.body.floor + 0.19
    for x, height in ((0.36, 0.62), (0.5, 0.48)):
        y = _tail_y(shell, x, z + 0.1)
        knee, direction = np.array([x, y - 0.2, z + 0.06]), normalized((0.1, -0.55, 1))
        tip = knee + direction * height
        path = [(x, y + 0.12, z), (x, y - 0.12, z), knee, knee + direction * 0.1]
        part.add_pair(tube(path, 0.044), finish.CHROME)
        _pipe_end(part, tip, direction, 0.052, height - 0.06, finish.CHROME, finish.GOLD)
