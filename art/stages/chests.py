"""The four treasure chests, each grander than the last, with a lid that the game swings open."""

from dataclasses import dataclass

import numpy as np

from modeling import (
    GLOSSY,
    GLOW,
    Material,
    Node,
    bevelled_box,
    cylinder,
    disc,
    extrude,
    lathe,
    loft,
    merge,
    polygon,
    shade,
    sphere,
    sticker,
)

from .common import INK, LIGHT, NO_LIGHT

WIDTH, DEPTH, BODY_HEIGHT = 1.24, 0.86, 0.62
LID_RISE = 0.42
STRAP_X = 0.36
GOLD = "#ffc42c"
PANEL = Material("ChestPanel", gloss=0.3, emission=0.15)
TREASURE = Material("Treasure", gloss=1.0, emission=0.55)


@dataclass(frozen=True)
class Chest:
    name: str
    panels: str
    metal: str
    light: str
    gem: str | None = None
    spiked: bool = False
    crowned: bool = False


CHESTS = (
    Chest("Common", panels="#c47a38", metal="#8c98b8", light="#ffe08a"),
    Chest("Rare", panels="#1f86f0", metal="#e4ecfa", light="#8ae4ff", gem="#3fe0ff"),
    Chest("Epic", panels="#8a40f0", metal=GOLD, light="#e8a0ff", gem="#ff5ad0", spiked=True),
    Chest("Legendary", "#ff6a14", "#ffd84a", "#fff0a0", gem="#ff2848", spiked=True, crowned=True),
)


def gem(radius, color):
    """Cut with a flat table that faces -z."""
    profile = [(radius, 0), (radius * 0.55, radius * 0.55), (0, radius * 0.55)]
    colors = [shade(color, 0.45), color, "#ffffff"]
    return lathe(profile, colors, TREASURE, sides=6).rotated(pitch=-90)


def rim(color):
    """The metal frame where body and lid meet, centred on y = 0."""
    front = bevelled_box((WIDTH + 0.1, 0.11, 0.12), 0.025, color, GLOSSY).moved(z=DEPTH / 2 - 0.01)
    side = bevelled_box((0.12, 0.108, DEPTH), 0.025, color, GLOSSY).moved(x=WIDTH / 2 - 0.012)
    return (front + side).around(2)


def rivet(color):
    return sphere(0.028, shade(color, 1.3), GLOSSY, 6, 4)


def treasure(chest):
    heap = lathe([(0.7, -0.1), (0.4, 0.06), (0, 0.14)], [GOLD, "#ffe680", "#fffce0"], GLOW, 4)
    parts = [heap.rotated(yaw=45).scaled((1.16, 1, 0.78))]

    random = np.random.default_rng(5)
    coin = cylinder(0.085, 0.025, ["#ffe680", "#e08a10", "#ffb818", "#ffe680"], TREASURE, 8)
    for index in range(34):
        x, z = random.uniform(-0.48, 0.48), random.uniform(-0.28, 0.28)
        piece = gem(0.09, chest.gem).rotated(pitch=70) if chest.gem and index % 6 == 0 else coin
        piece = piece.rotated(*random.uniform(-32, 32, 3))
        parts.append(piece.moved(x, 0.17 - 0.2 * max(abs(x) / 0.58, abs(z) / 0.38), z))
    return merge(parts).moved(y=BODY_HEIGHT - 0.02)


def body(chest):
    planks = [
        bevelled_box((WIDTH, 0.17, DEPTH), 0.02, shade(chest.panels, tone), PANEL).moved(y=y)
        for y, tone in ((0.14, 0.65), (0.3, 0.85), (0.46, 1.0))
    ]
    post = bevelled_box((0.15, BODY_HEIGHT - 0.06, 0.15), 0.03, chest.metal, GLOSSY)
    foot = bevelled_box((0.22, 0.16, 0.22), 0.04, chest.metal, GLOSSY).moved(y=-0.2)
    corner = (post + foot).moved(WIDTH / 2 - 0.04, 0.28, DEPTH / 2 - 0.04)
    strap = bevelled_box((0.13, 0.46, DEPTH + 0.05), 0.015, chest.metal, GLOSSY).moved(STRAP_X, 0.3)
    rivets = merge(rivet(chest.metal).moved(STRAP_X, y, DEPTH / 2 + 0.025) for y in (0.22, 0.4))

    fittings = (corner + rivets).symmetric().around(2) + strap.symmetric()
    rims = rim(chest.metal).moved(y=BODY_HEIGHT - 0.055) + rim(chest.metal).scaled(
        (0.97, 1, 0.96)
    ).moved(y=0.075)
    return merge(planks) + fittings + rims + treasure(chest)


def vault(width, swell, color, material, span=(0, 180), steps=8):
    """Part of the lid's barrel, `swell` proud of it and closed at both ends."""
    angles = np.radians(np.linspace(*span, steps + 1))
    arc = np.column_stack(
        [(DEPTH / 2 + swell) * np.cos(angles), (LID_RISE + swell) * np.sin(angles)]
    )
    outline = arc if span == (0, 180) else np.vstack([arc, (0, 0)])
    return extrude(outline, width, color, material).rotated(yaw=90).smooth(40).moved(y=0.06)


def lock(chest):
    shield = [(-0.16, 0.14), (0.16, 0.14), (0.16, -0.08), (0, -0.22), (-0.16, -0.08)]
    plate = extrude(np.array(shield) * 1.18, 0.05, shade(chest.metal, 0.45), GLOSSY)
    plate += extrude(shield, 0.1, chest.metal, GLOSSY)
    if chest.gem:
        return plate + gem(0.115, chest.gem).moved(0, -0.01, -0.05)

    keyhole = disc(0.05, INK).moved(y=0.02) + sticker(
        [(0, 0.04), (0.04, -0.11), (-0.04, -0.11)], INK
    )
    return plate + keyhole.moved(z=-0.055)


def crown(chest):
    band = lathe([(0.17, -0.05), (0.2, 0.1), (0.16, 0.1), (0, 0.06)], chest.metal, GLOSSY, 10, True)
    point = lathe([(0.075, 0.06), (0, 0.26)], chest.metal, GLOSSY, 4)
    point += sphere(0.035, chest.gem, TREASURE, 6, 4).moved(y=0.26)
    return band + point.rotated(pitch=14).moved(z=0.135).around(5)


def lid(chest):
    """Modelled around the middle of its underside."""
    parts = [
        vault(
            WIDTH - 0.02,
            0,
            shade(chest.panels, 1.1 - 0.25 * (plank % 2)),
            PANEL,
            (start, start + 30),
            2,
        )
        for plank, start in enumerate(range(0, 180, 30))
    ]
    straps = vault(0.13, 0.03, chest.metal, GLOSSY).moved(x=STRAP_X)
    straps += vault(0.1, 0.04, chest.metal, GLOSSY).moved(x=WIDTH / 2 - 0.02)

    spike = lathe([(0.055, 0), (0, 0.12)], chest.metal, GLOSSY, 4)
    for angle in np.radians((-60, -22, 22, 60)):
        stud = (spike if chest.spiked else rivet(chest.metal)).rotated(pitch=np.degrees(angle))
        reach = (0.06 + (LID_RISE + 0.02) * np.cos(angle), (DEPTH / 2 + 0.02) * np.sin(angle))
        straps += stud.moved(STRAP_X, *reach)

    lining = lathe([(0, 0), (0.7, 0)], [chest.light, shade(chest.panels, 0.5)], GLOW, 4)
    parts += [straps.symmetric(), rim(chest.metal).moved(y=0.055)]
    parts += [lining.rotated(yaw=45).scaled((1.18, 1, 0.8)).moved(y=0.04)]
    parts += [lock(chest).moved(z=-DEPTH / 2 - 0.08)]
    if chest.crowned:
        parts.append(crown(chest).moved(y=LID_RISE + 0.06))
    return merge(parts)


def rays(chest):
    """A funnel of light and a fan of shafts, rising from the origin."""
    funnel = [
        [(x * width, y, z * depth) for x, z in ((-1, -1), (-1, 1), (1, 1), (1, -1))]
        for y, width, depth in ((0, 0.55, 0.35), (0.55, 0.75, 0.45))
    ]
    parts = [loft(funnel, [[shade(chest.light, 0.35)], [NO_LIGHT]], LIGHT, closed=True)]
    for index, roll in enumerate(np.linspace(-42, 42, 7)):
        length = 1.25 - 0.3 * (index % 2)
        outline = [(-0.03, 0, 0), (-0.11, length, 0), (0.11, length, 0), (0.03, 0, 0)]
        bright = shade(chest.light, 0.7)
        shaft = polygon(outline, [bright, NO_LIGHT, NO_LIGHT, bright], LIGHT)
        parts.append(shaft.rotated(roll=roll).moved(x=-roll / 130))
    return merge(parts)


def chest_node(chest):
    hinge_z = DEPTH / 2 + 0.04
    parts = [
        Node("Body", body(chest)),
        Node("Lid", lid(chest).moved(z=-hinge_z), position=(0, BODY_HEIGHT, hinge_z)),
        Node("Glow", rays(chest), position=(0, BODY_HEIGHT, 0), extras={"shadow": False}),
    ]
    return Node(chest.name, children=parts)


def nodes():
    return [chest_node(chest) for chest in CHESTS]
