"""Decals and underglow. Each is a detail that measures the shell it is put on."""

import numpy as np

import modeling
from modeling import rgba

from . import finishes as finish
from .body import ARCH_GAP, DECAL
from .details import group, mark, top_mark
from .outlines import ellipse, rectangle
from .surfaces import SIDE, TOP

ABOVE_DECAL = DECAL + 0.6


def _along_the_car(left, right, look):
    return top_mark(rectangle(left, right, -9, 9), look, DECAL)


def _door_area(shell):
    """Maps an outline from a unit square onto the flank between the wheels, front at 1."""
    body = shell.body
    reach = body.wheelbase / 2 - body.wheel_radius - ARCH_GAP - 0.03
    low, high = body.floor + 0.11, shell.belt(0) - 0.08
    return lambda outline: np.array(outline) * (2 * reach, high - low) + (-reach, low)


def _hood_area(shell):
    """Maps an outline from a unit square onto the right half of the hood, front at 1."""
    rear, front = shell.cabin.base[1] - 0.05, shell.body.nose.y - 0.12
    return lambda outline: np.array(outline) * (0.62, front - rear) + (0, rear)


def _roof_area(shell):
    rear, front, width = shell.cabin.roof
    return lambda outline: np.array(outline) * (width - 0.08, front - rear - 0.2) + (0, rear + 0.08)


def side_flash(look, second=None):
    """Two slim stripes low on the doors."""

    def add(shell, part):
        door = _door_area(shell)
        lower = door([(0, 0.04), (0.9, 0.04), (1, 0.2), (0, 0.2)])
        upper = door([(0, 0.26), (0.55, 0.26), (0.61, 0.36), (0, 0.36)])
        group(mark(SIDE, lower, look, DECAL), mark(SIDE, upper, second or look, DECAL))(shell, part)

    return add


def centre_stripe(half_width, look):
    return _along_the_car(-1, half_width, look)


racing_stripes = group(
    _along_the_car(0.045, 0.25, finish.WHITE),
    _along_the_car(0.275, 0.305, finish.BLACK),
    side_flash(finish.WHITE, finish.BLACK),
)


def tricolour(shell, part):
    door = _door_area(shell)
    for index, look in enumerate((finish.YELLOW, finish.ORANGE, finish.trim("#e0185e"))):
        _along_the_car(0.11 * index, 0.11 * (index + 1), look)(shell, part)
        start = 0.1 + 0.15 * index
        slash = [(start + 0.3, -0.2), (start + 0.45, -0.2), (start + 0.1, 1.1), (start - 0.05, 1.1)]
        mark(SIDE, door(slash), look, DECAL)(shell, part)


def chequers(shell, part):
    door, roof, hood = _door_area(shell), _roof_area(shell), _hood_area(shell)

    def squares(view, area, columns, rows, on_cabin=False):
        for column, row in np.ndindex(len(columns) - 1, len(rows) - 1):
            square = rectangle(*columns[column : column + 2], *rows[row : row + 2])
            look = finish.WHITE if (column + row) % 2 else finish.BLACK
            mark(view, area(square), look, DECAL, on_cabin)(shell, part)

    squares(SIDE, door, np.linspace(0, 1, 12), (0.1, 0.38, 0.66))
    squares(TOP, roof, (-0.2, 0.2, 0.6, 1), np.linspace(0, 1, 6), on_cabin=True)
    squares(TOP, hood, (-0.15, 0.15, 0.45), np.linspace(0, 0.9, 6))


def _star(centre, radius):
    """The five kite-shaped arms of a star."""

    def corner(step, reach):
        angle = np.pi * step / 5
        return np.add(centre, (reach * np.sin(angle), reach * np.cos(angle)))

    return [
        [
            centre,
            corner(step - 1, radius * 0.42),
            corner(step, radius),
            corner(step + 1, radius * 0.42),
        ]
        for step in range(0, 10, 2)
    ]


def star_roundels(shell, part):
    door = _door_area(shell)
    low, high = door([(0.5, 0), (0.5, 1)])
    rear, front, width = shell.cabin.roof
    places = (
        (SIDE, (low + high) / 2, (high - low)[1] * 0.46, False),
        (TOP, _roof_area(shell)((0, 0.5)), min(width - 0.12, (front - rear) * 0.38), True),
        (TOP, _hood_area(shell)((0, 0.48)), 0.27, False),
    )
    mark(SIDE, door(rectangle(-0.1, 1.1, 0.38, 0.62)), finish.WHITE, DECAL - 0.5)(shell, part)
    for view, centre, radius, on_cabin in places:
        mark(view, ellipse(*centre, radius, sides=16), finish.trim("#141a3c"), DECAL, on_cabin)(
            shell, part
        )
        for arm in _star(centre, radius * 0.92):
            mark(view, arm, finish.WHITE, ABOVE_DECAL, on_cabin)(shell, part)


def flames(shell, part):
    door, hood, roof = _door_area(shell), _hood_area(shell), _roof_area(shell)
    tongues = ((0.12, 0.8, -0.06), (0.38, 1.05, 0.03), (0.63, 0.72, 0.1), (0.85, 0.5, 0.12))
    for look, layer, size in (
        (finish.trim("#ff5a0f"), DECAL, 1),
        (finish.YELLOW, ABOVE_DECAL, 0.62),
    ):
        for across, length, curl in tongues:
            reach, width = length * size, 0.16 * size
            tongue = np.array(
                [
                    (1.05, across - width * 0.8),
                    (1 - reach * 0.4, across - width),
                    (1 - reach, across + curl),
                    (1 - reach * 0.35, across + width),
                    (1.05, across + width * 0.8),
                ]
            )
            mark(SIDE, door(tongue), look, layer)(shell, part)
            from_above = tongue[:, ::-1] - (0.12, 0)
            mark(TOP, hood(from_above), look, layer)(shell, part)
            mark(TOP, roof(from_above), look, layer, on_cabin=True)(shell, part)


def underglow(*colors):
    """Tubes under the sills and their light on the ground; the colours run round the car."""

    def add(shell, part):
        body = shell.body
        angles = np.linspace(0, 2 * np.pi, 24, endpoint=False)
        around = np.c_[np.cos(angles), np.sin(angles)]
        boxy = np.sign(around) * np.abs(around) ** 0.45
        half_size = np.array([body.half_width, (body.nose.y - body.tail.y) / 2])
        middle = (0, (body.nose.y + body.tail.y) / 2)

        keys = np.linspace(0, 2 * np.pi, len(colors), endpoint=False)
        hues = np.transpose(
            [np.interp(angles, keys, channel, period=2 * np.pi) for channel in rgba(colors).T]
        )
        fade = ((-0.45, 1), (-0.02, 0.9), (0.2, 0.36), (0.42, 0.09), (0.7, 0))
        rows = [np.c_[boxy * (half_size + out) + middle, np.full(24, 0.06)] for out, _ in fade]
        shades = [hues * (1, 1, 1, opacity) for _, opacity in fade]
        part.add_mesh(modeling.loft(rows, np.array(shades), finish.HALO, closed=True))

        reach = body.wheelbase / 2 - body.wheel_radius - 0.1
        x = body.half_width - body.waist - 0.05
        for side, hue in ((1, hues[0]), (-1, hues[12])):
            path = [(side * x, y, body.floor - 0.012) for y in (-reach, reach)]
            part.add_mesh(modeling.tube(path, 0.022, hue, finish.HALO, sides=4))

    return add
