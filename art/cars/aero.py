"""Spoilers, hood parts and roof scoops. Each is a detail that measures the shell it is put on."""

import numpy as np

from . import finishes as finish
from .body import OVERLAY
from .details import grille, group, mark
from .outlines import centred, rounded, stroke
from .surfaces import TOP, block, disc, face, loft, plate, solid, tube, turned

AEROFOIL = ((0.5, 0), (0.3, 0.07), (-0.15, 0.11), (-0.5, 0.22), (-0.48, 0.13), (0, -0.04))
FORWARD = (0, 1, 0)


class SpoilerMount:
    """The trailing edge that carries a spoiler: the boot lid, or the roof if there is no boot."""

    def __init__(self, shell):
        body, cabin = shell.body, shell.cabin
        self.on_roof = body.bed is not None or cabin.base[0] - body.tail.y < 0.2
        self._skin = shell.skin
        if self.on_roof:
            self.y, self.half_width = cabin.roof[0] + 0.04, cabin.roof[2] - 0.03
            self.sweep = cabin.sweep[0] * 0.7
        else:
            setback = body.tail.profile[-1][1]
            self.y = body.tail.y + setback + body.tail.edge + 0.03
            self.half_width, self.sweep = body.half_width - 0.17, body.tail.sweep * 0.7
        self.z = max(self.point(share, 0.1)[2] for share in (0, 0.5, 0.9))

    def point(self, share, ahead=0.0):
        """The skin at a share of the half width, some way ahead of the edge."""
        x, y = share * self.half_width, self.y + self.sweep * share**2.4 + ahead
        return np.array([x, y, self._skin.height(x, y)])


def lip_spoiler(rise, overhang, look=finish.PAINT, edge=None):
    """A blade that grows out of the trailing edge."""

    def add(shell, part):
        mount = SpoilerMount(shell)
        lift, reach = (rise * 0.7, overhang + 0.14) if mount.on_roof else (rise, overhang)
        rings = []
        for share in np.linspace(-1, 1, 9):
            root, heel = mount.point(abs(share), 0.24), mount.point(abs(share))
            tip = heel + np.array([0, -reach, lift + 0.02]) * (1 - 0.3 * share**4)
            bend = (root + tip) / 2 - (0, 0, lift * 0.16)
            ring = [root - (0, 0, 0.004), bend, tip, tip - (0, 0.004, 0.028), heel - (0, 0, 0.04)]
            rings.append(np.array(ring) * (-1 if share < 0 else 1, 1, 1))
        part.add(solid(rings, sharp_columns=(0, 2, 3, 4)), look)
        if edge:
            part.add(tube([(ring[2] + ring[3]) / 2 for ring in rings], 0.02, 4), edge)

    return add


def _blade(y, z, half_span, chord):
    return solid(
        [
            [(x, y + a * chord + 0.07 * (x / half_span) ** 2, z + b * chord) for a, b in AEROFOIL]
            for x in np.linspace(-half_span, half_span, 5)
        ],
        sharp_columns=(3, 4),
    )


def wing(height, span, chord, look, end_plate=0.0, plates=finish.PAINT, stance=0.6, decks=1):
    """A wing on two posts; `span` and `stance` are shares of the mount's width."""

    def add(shell, part):
        mount = SpoilerMount(shell)
        y = mount.y + (-0.06 if mount.on_roof else 0.04)
        z = mount.z + height * (0.62 if mount.on_roof else 1)
        half_span = mount.half_width * span
        part.add(_blade(y, z, half_span, chord), look)
        if decks == 2:
            part.add(_blade(y - 0.12, z + 0.15, half_span, chord * 0.7), finish.PAINT)

        x, foot_y, foot_z = mount.point(stance, 0.13)
        post = [(foot_y + 0.1, foot_z - 0.04), (y + 0.1, z + 0.01), (y - 0.03, z + 0.02)]
        post_look = finish.PAINT if look is finish.PAINT else finish.GRAPHITE
        part.add_pair(plate(post + [(foot_y - 0.08, foot_z - 0.06)], x, 0.04), post_look)

        if end_plate:
            shape = ((0.62, -0.3), (0.3, 0.45), (-0.68, 1), (-0.52, -0.25))
            outline = [(y + 0.06 + a * chord, z + b * end_plate) for a, b in shape]
            part.add_pair(plate(outline, half_span, 0.028), plates)

    return add


def _hood_span(shell):
    """The y of the hood's rear and front edges."""
    nose = shell.body.nose
    return shell.cabin.base[1] + 0.05, nose.y - nose.profile[-1][1] - 0.2


def _scoop(part, probe, x, rear, front, half_width, height, look):
    """An air intake that swells towards its mouth at the front."""
    section = ((1, -0.3), (0.9, 0.7), (0.66, 1), (-0.66, 1), (-0.9, 0.7), (-1, -0.3))
    rows = []
    for along, width, rise in ((0, 0.7, 0.04), (0.45, 0.93, 0.75), (1, 1, 1)):
        y = rear + (front - rear) * along
        base = probe.height(x, y)
        rows.append(
            [
                (x + a * half_width * width, y, base + (b * height * rise if b > 0 else -0.05))
                for a, b in section
            ]
        )
    mouth = np.array(rows[-1])
    opening = mouth.mean(axis=0) + (mouth - mouth.mean(axis=0)) * (0.85, 1, 0.7) + (0, 0.004, 0)
    add = part.add_pair if x else part.add
    add(loft(rows, sharp_columns=(1, 4)) + face(mouth, FORWARD), look)
    add(face(opening, FORWARD), finish.VOID)


def hood_scoop(half_width=0.29, height=0.13, look=finish.CARBON, x=0.0):
    def add(shell, part):
        rear, front = _hood_span(shell)
        mouth = rear + min(0.75, (front - rear) * 0.8)
        _scoop(part, shell.hull, x, rear, mouth, half_width, height, look)

    return add


def hood_vents(shell, part):
    rear, front = _hood_span(shell)
    front = min(front, rear + 0.65)
    vent = [(0.2, rear + 0.06), (0.5, rear), (0.42, front - 0.14), (0.2, front - 0.04)]
    grille(TOP, vent, frame=finish.PLASTIC)(shell, part)
    for y in np.linspace(rear + 0.12, front - 0.18, 4):
        slat = block((0.33, y, shell.hull.height(0.33, y) + 0.015), (0.22, 0.03, 0.03))
        part.add_pair(slat, finish.STEEL)


def carbon_hood(shell, part):
    rear, front = _hood_span(shell)
    length = front - rear
    panel = rounded(centred((0.6, rear - 0.15), (0.4, front + 0.06)), 0.08)
    duct = centred((0.22, rear + length * 0.2), (0.06, rear + length * 0.8))
    pinstripe = stroke((0.5, rear - 0.1), (0.32, front), 0.05)
    group(
        mark(TOP, panel, finish.CARBON, OVERLAY),
        mark(TOP, pinstripe, finish.RED, OVERLAY + 0.7),
        grille(TOP, duct, 3, frame=finish.GRAPHITE),
    )(shell, part)


def blower(shell, part):
    rear, front = _hood_span(shell)
    y = rear + min(0.45, (front - rear) * 0.5)
    z = shell.hull.height(0, y)
    mark(TOP, rounded(centred((0.28, y - 0.27), (0.28, y + 0.3))), finish.VOID)(shell, part)
    part.add(block((0, y, z + 0.02), (0.36, 0.4, 0.16)), finish.STEEL)
    for offset in (-0.13, 0, 0.13):
        part.add(block((0, y + offset, z + 0.02), (0.42, 0.04, 0.13)), finish.GRAPHITE)
    part.add(block((0, y + 0.23, z), (0.12, 0.05, 0.2)), finish.BLACK)

    for x in (-0.135, 0, 0.135):
        centre = np.array([x, y, z + 0.165])
        barrel = [(0, -0.22), (0.06, -0.16), (0.075, 0.24), (0.06, 0.24)]
        part.add(turned(barrel, centre, FORWARD, 8, sharp=(2,)), finish.CHROME)
        part.add(disc(centre + (0, 0.235, 0), FORWARD, 0.062, 8), finish.RED)


def _roof_span(shell):
    rear, front = shell.cabin.roof[:2]
    return max(rear + 0.1, front - 0.85), front - 0.17


def roof_scoop(half_width, height, look, x=0.0):
    def add(shell, part):
        _scoop(part, shell.skin, x, *_roof_span(shell), half_width, height, look)

    return add


def ram_air(shell, part):
    """A tall intake whose spine runs out into a fin."""
    rear, front = _roof_span(shell)
    _scoop(part, shell.skin, 0, rear - 0.1, front, 0.17, 0.19, finish.CARBON)
    z = shell.skin.height(0, front)
    root = shell.skin.height(0, rear - 0.15) - 0.03
    fin = [
        (front - 0.1, z + 0.1),
        (front - 0.2, z + 0.22),
        (rear - 0.3, z + 0.3),
        (rear - 0.15, root),
    ]
    part.add(plate(fin, 0, 0.035), finish.RED)


def spot_lamp(part, centre, radius, lens="#fff3b8"):
    """A pair of forward lamps in round housings."""
    housing = [(0, -0.09), (radius * 0.8, -0.06), (radius + 0.014, 0.02), (radius, 0.03)]
    part.add_pair(turned(housing, centre, FORWARD, 10), finish.BLACK)
    part.add_pair(turned([(radius, 0.028), (0, 0.045)], centre, FORWARD, 10), finish.trim(lens))


def light_bar(shell, part):
    y = _roof_span(shell)[1] - 0.08
    reach = shell.cabin.roof[2] - 0.08
    z = shell.skin.height(0, y) + 0.04
    foot = shell.skin.height(reach, y) - 0.02
    half = [(reach, y, foot), (reach - 0.03, y, z)]
    part.add(tube(half + [(-x, y, z) for x, y, z in half[::-1]], 0.028), finish.BLACK)
    for share in (0.25, 0.75):
        spot_lamp(part, (reach * share, y + 0.02, z + 0.085), min(0.085, reach * 0.2), "#ffe45c")
