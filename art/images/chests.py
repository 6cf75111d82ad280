"""Pictures of the four chests, closed and open, projected from one simple model."""

import math
from typing import NamedTuple

from .icons import coin
from .palette import (
    BLUE, GLASS, GOLD, GREEN, INK, LEMON, PINK, PURPLE, RED, STEEL, WHITE, WOOD, Tone,
)  # fmt: skip
from .sticker import draw, line, patch, placed, solid
from .svg import Sprite, circle, polygon, polyline, twinkle

SIZE = 512
YAW = math.radians(24)
PITCH = math.radians(17)

# The model: x to the right, y up, z away from the viewer.
HALF_WIDTH = 156
HALF_DEPTH = 98
BODY_HEIGHT = 146
LID_HEIGHT = 108
BAND = 34
OPEN_DEGREES = 92
LID_STEPS = 24


class Chest(NamedTuple):
    planks: Tone
    metal: Tone
    gem: Tone
    glints: int


CHESTS = {
    "common": Chest(WOOD, STEEL, None, 0),
    "rare": Chest(BLUE, STEEL, GREEN, 1),
    "epic": Chest(PURPLE, GOLD, PINK, 2),
    "legendary": Chest(RED, LEMON, GLASS, 4),
}


class View(NamedTuple):
    """Where the model stands in the picture, and how far its lid is raised."""

    floor: float
    zoom: float
    lid_degrees: float

    def project(self, x, y, z):
        right = x * math.cos(YAW) + z * math.sin(YAW)
        away = z * math.cos(YAW) - x * math.sin(YAW)
        up = y * math.cos(PITCH) + away * math.sin(PITCH)
        return SIZE / 2 + right * self.zoom, self.floor - up * self.zoom

    def face(self, *corners):
        return polygon(*(self.project(*corner) for corner in corners))

    def front(self, left, bottom, right, top):
        corners = ((left, bottom), (right, bottom), (right, top), (left, top))
        return self.face(*((x, y, -HALF_DEPTH) for x, y in corners))

    def side(self, near, bottom, far, top):
        corners = ((near, bottom), (far, bottom), (far, top), (near, top))
        return self.face(*((HALF_WIDTH, y, z) for z, y in corners))

    def on_lid(self, x, step, inset=0):
        """A point of the vault, `step` steps from its front edge, swung about the hinge."""
        around = math.pi * step / LID_STEPS
        up = (LID_HEIGHT - inset) * math.sin(around)
        forward = HALF_DEPTH + (HALF_DEPTH - inset) * math.cos(around)
        swing = math.radians(self.lid_degrees)
        y = up * math.cos(swing) + forward * math.sin(swing)
        z = up * math.sin(swing) - forward * math.cos(swing)
        return x, BODY_HEIGHT + y, HALF_DEPTH + z

    def vault(self, left, right, last_step):
        steps = range(last_step + 1)
        rising = [self.on_lid(left, step) for step in steps]
        return self.face(*rising, *(self.on_lid(right, step) for step in reversed(steps)))

    def lid_end(self, inset=0):
        margin = 2 if inset else 0
        steps = range(margin, LID_STEPS + 1 - margin)
        return self.face(*(self.on_lid(HALF_WIDTH, step, inset) for step in steps))


def shaded(tone):
    return Tone(tone.bottom, tone.lip, tone.lip)


def body(view, chest):
    inner, top = HALF_WIDTH - BAND, BODY_HEIGHT - 24
    seams = "".join(view.front(-inner, y, inner, y) for y in (57, 90))
    rivets = "".join(
        circle(*view.project(side * (HALF_WIDTH - BAND / 2), y, -HALF_DEPTH), 6.5)
        for side in (-1, 1)
        for y in (24, 73, 122)
    )
    return [
        solid(view.side(-HALF_DEPTH, 0, HALF_DEPTH, BODY_HEIGHT), shaded(chest.metal)),
        solid(view.side(BAND - HALF_DEPTH, 24, HALF_DEPTH - BAND, top), shaded(chest.planks)),
        solid(view.front(-HALF_WIDTH, 0, HALF_WIDTH, BODY_HEIGHT), chest.metal),
        solid(view.front(-inner, 24, inner, top), chest.planks),
        line(seams, chest.planks.lip, 4),
        patch(rivets, chest.metal.lip),
    ]


def lid_end(view, chest):
    return [
        solid(view.lid_end(), shaded(chest.metal)),
        solid(view.lid_end(inset=30), shaded(chest.planks)),
    ]


def closed_lid(view, chest):
    horizon = 14  # the last step of the vault that faces the viewer
    inner = HALF_WIDTH - BAND

    def along(step, left, right):
        return polyline(*(view.project(*view.on_lid(x, step)) for x in (left, right)))

    return [
        solid(view.vault(-HALF_WIDTH, HALF_WIDTH, horizon), chest.planks),
        line("".join(along(step, -inner, inner) for step in (5, 8, 12)), chest.planks.lip, 4),
        line(along(6.5, 24 - inner, -10), WHITE, 9, 0.5),
        solid(view.vault(-HALF_WIDTH, HALF_WIDTH, 2), chest.metal),
        solid(view.vault(-HALF_WIDTH, -inner, horizon), chest.metal),
        solid(view.vault(inner, HALF_WIDTH, horizon), chest.metal),
        *lid_end(view, chest),
    ]


def open_lid(view, chest):
    def underside(inset):
        edge = HALF_WIDTH - inset
        corners = ((-edge, 0), (edge, 0), (edge, LID_STEPS), (-edge, LID_STEPS))
        return view.face(*(view.on_lid(x, step, inset) for x, step in corners))

    lining = solid(underside(24), Tone(chest.planks.lip, LEMON.bottom, INK))
    return [*lid_end(view, chest), solid(underside(0), chest.metal), lining]


def treasure(view):
    corners = ((-1, -1), (1, -1), (1, 1), (-1, 1))
    mouth = view.face(*((x * HALF_WIDTH, BODY_HEIGHT, z * HALF_DEPTH) for x, z in corners))
    heap = (
        (-70, 30, 40), (70, 26, 44), (0, 54, 36), (118, 6, 20), (-112, 12, -20), (-42, 26, -24),
        (40, 28, -20), (104, 6, -50), (-84, 2, -70), (-8, 6, -72), (56, 0, -74),
    )  # fmt: skip
    pieces = [solid(mouth, LEMON)]
    for x, y, z in heap:
        pieces += placed(*view.project(x, BODY_HEIGHT + y, z), 0.62, coin())
    return pieces


def clasp(view, chest, height):
    def plate(*points):
        return view.face(*((x, height + y, -HALF_DEPTH - 8) for x, y in points))

    shield = plate((-38, 36), (38, 36), (38, -26), (0, -54), (-38, -26))
    if chest.gem is None:
        keyhole = plate((-11, 12), (0, 19), (11, 12), (5, -2), (10, -26), (-10, -26), (-5, -2))
        return [solid(shield, chest.metal), patch(keyhole)]

    gem = plate((0, 24), (22, -3), (0, -34), (-22, -3))
    facet = plate((0, 24), (0, -3), (-22, -3))
    return [solid(shield, chest.metal), solid(gem, chest.gem), patch(facet, WHITE, 0.55)]


def glints(count):
    spots = ((420, 110, 40), (70, 170, 30), (462, 380, 26), (130, 70, 22))
    return [patch(twinkle(*spot), "#fff7c2") for spot in spots[:count]]


def closed(chest):
    view = View(floor=412, zoom=1.14, lid_degrees=0)
    return body(view, chest) + closed_lid(view, chest) + clasp(view, chest, BODY_HEIGHT - 4)


def opened(chest):
    view = View(floor=440, zoom=1.0, lid_degrees=OPEN_DEGREES)
    inside = open_lid(view, chest) + treasure(view)
    return inside + body(view, chest) + clasp(view, chest, BODY_HEIGHT - 44)


def picture(name, pieces, scale=1, outline=11):
    return draw(Sprite(f"chests/{name}", SIZE, SIZE, scale), pieces, outline, seam=5, drop=6)


def sprites():
    for rarity, chest in CHESTS.items():
        yield picture(f"{rarity}_small", closed(chest), scale=0.375, outline=20)
        yield picture(f"{rarity}_closed", closed(chest) + glints(chest.glints))
        yield picture(f"{rarity}_open", opened(chest) + glints(chest.glints + 1))
