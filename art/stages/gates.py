"""The gates of a race: a checkpoint that buys time, and the finish."""

from modeling import (
    GLOW,
    Material,
    Node,
    bevelled_box,
    block,
    disc,
    lettering,
    merge,
    panel,
    sphere,
    sticker,
)

from .common import AMBER, CYAN, INK, LIGHT, NO_LIGHT, RED, WHITE, chequers

PILLAR_X = 6.8
PILLAR_WIDTH = 1.4
HEADROOM = 6.0
BANNER_HEIGHT = 2.4
BANNER_MIDDLE = HEADROOM + BANNER_HEIGHT / 2
FRONT = -0.8

#: Partly self-lit, so that a gate reads as well at night as at noon.
PAINT = Material("GatePaint", emission=0.55)


def frame(color, trim):
    pillar = bevelled_box((PILLAR_WIDTH, HEADROOM + 1, 1.4), 0.2, color).moved(y=HEADROOM / 2)
    foot = bevelled_box((1.7, 1.4, 2), 0.2, INK).moved(0.1, 0.3)
    width = 2 * PILLAR_X + 2
    banner = bevelled_box((width, BANNER_HEIGHT, 1.4), 0.25, color)
    banner += bevelled_box((width + 0.3, 0.3, 1.7), 0.1, trim).moved(y=BANNER_HEIGHT / 2)
    banner += bevelled_box((width + 0.3, 0.3, 1.7), 0.1, trim).moved(y=-BANNER_HEIGHT / 2 + 0.15)
    return (pillar + foot).moved(x=PILLAR_X).symmetric() + banner.moved(y=BANNER_MIDDLE)


def title(text, height):
    shadow = lettering(text, height, INK).moved(0.07, -0.09)
    words = shadow + lettering(text, height, WHITE).moved(z=-0.08)
    return words.moved(0, BANNER_MIDDLE + 0.08, FRONT - 0.1)


def stopwatch():
    face = disc(1.25, INK, sides=20) + panel(0.7, 0.5, INK).moved(y=1.35)
    face += (disc(1.1, AMBER, sides=20) + panel(0.45, 0.3, AMBER).moved(y=1.35)).moved(z=-0.08)
    hands = panel(0.16, 0.75, INK).moved(y=0.3) + panel(0.6, 0.16, INK).moved(x=0.22)
    return face + disc(0.86, WHITE, sides=20).moved(z=-0.16) + hands.moved(z=-0.24)


def curtain(color):
    """A veil of light that rises from the road."""
    veil = panel(2 * PILLAR_X - PILLAR_WIDTH, 2.6, [color, NO_LIGHT, NO_LIGHT, color], LIGHT)
    return Node("Curtain", veil.moved(y=1.3), extras={"shadow": False})


def pass_gate():
    outline = [(-0.45, 0), (0, 0.4), (0.45, 0), (0.45, -0.35), (0, 0.05), (-0.45, -0.35)]
    arrows = merge(sticker(outline, "#ffe24c").moved(PILLAR_X, 1.8 + y, FRONT) for y in range(4))
    gate = frame("#1f86f0", CYAN) + title("CHECKPOINT", 1.45) + arrows.symmetric()
    gate += stopwatch().moved(0, HEADROOM + BANNER_HEIGHT + 1.1)
    return Node("PassGate", gate.made_of(PAINT), [curtain("#2890c0")])


def finish_gate():
    sides = chequers(2, 9, 0.5).moved(PILLAR_X, 3.5, FRONT)
    sides += chequers(6, 3, 0.58).moved(5.7, BANNER_MIDDLE + 0.08, FRONT)

    pole = block((0.12, 3, 0.12), WHITE) + sphere(0.18, AMBER, sides=6, rings=4).moved(y=3)
    flag = (pole + chequers(5, 3, 0.45).two_sided().moved(1.18, 2.15)).rotated(roll=-18)
    top = HEADROOM + BANNER_HEIGHT
    sides += flag.moved(0.5, top) + flag.scaled(0.8).moved(PILLAR_X, top)
    sides += merge(
        sphere(0.2, "#fff4c0", GLOW, 6, 4).moved(x, top + 0.3) for x in (2, 3.2, 4.4, 5.6)
    )

    gate = frame(RED, AMBER) + title("FINISH", 1.65) + sides.symmetric()
    line = chequers(12, 4, 2 / 3).rotated(pitch=90).moved(y=0.025)
    parts = [Node("Line", line, extras={"shadow": False}), curtain("#c09828")]
    return Node("FinishGate", gate.made_of(PAINT), parts)


def nodes():
    return [pass_gate(), finish_gate()]
