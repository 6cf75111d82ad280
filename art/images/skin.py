"""The sliced surfaces that screens are made of, and the glows and gauge that go with them."""

from .palette import GOLD, INK, NAVY, NIGHT, PAPER, RED, TONES, TRACK, WHITE, Tone
from .svg import Sprite, arc, box, circle, element, polar, polygon

OUTLINE = 5
LIP = 10
SHADOW = 6
RADIUS = 30
PANEL_RADIUS = 48

PANEL = Tone("#36408a", "#222a66", "#171d4c")

GAUGE_SIZE = 280
GAUGE_SWEEP = 252  # degrees, centred on straight up
GAUGE_SEGMENTS = 18


def slab(sprite, tone, radius, lip=LIP):
    """Fills the sprite with an outlined block that stands on its lip and casts a shadow."""
    width, height = sprite.width, sprite.height - SHADOW
    inner = (OUTLINE, OUTLINE, width - 2 * OUTLINE)

    sprite.fill(box(0, SHADOW, width, height, radius), INK, opacity=0.3)
    sprite.fill(box(0, 0, width, height, radius), INK)
    sprite.fill(box(*inner, height - 2 * OUTLINE, radius - OUTLINE), tone.lip)
    sprite.fill(box(*inner, height - 2 * OUTLINE - lip, radius - OUTLINE), tone)
    return sprite


def gloss(sprite, inset, top, height, strength=1.0):
    shine = sprite.linear((0, WHITE, 0.42 * strength), (1, WHITE, 0.12 * strength))
    sprite.fill(box(inset, top, sprite.width - 2 * inset, height, height / 2), shine)
    return sprite


def button(name, tone):
    sprite = slab(Sprite(f"skin/button_{name}", 128, 144, border=(36, 42, 36, 44)), tone, RADIUS)
    return gloss(sprite, 13, 11, 30, 0.5 if tone == NAVY else 1)


def tile(name, tone):
    """The ground of an item or a reward, with a pool of light in its middle."""
    sprite = slab(Sprite(f"skin/tile_{name}", 256, 256, border=(36, 42, 36, 46)), tone, RADIUS)
    light = 0.14 if tone == NAVY else 0.45
    sprite.fill(circle(128, 118, 104), sprite.radial((0, WHITE, light), (1, WHITE, 0)))
    sprite.stroke(box(10, 10, 236, 220, 20), WHITE, 3, opacity=light * 0.7)
    return sprite


def header(name, tone):
    """The coloured top of a card or a panel; it covers their upper corners exactly."""
    sprite = Sprite(f"skin/header_{name}", 128, 80, border=(36, 36, 36, 10))
    sprite.fill(box(0, 0, 128, 80, RADIUS, 0), INK)
    sprite.fill(box(OUTLINE, OUTLINE, 118, 75, RADIUS - OUTLINE, 0), tone)
    sprite.fill(box(OUTLINE, 75, 118, 5), tone.lip)
    return gloss(sprite, 16, 11, 22, 0.8)


def ribbon(name, tone):
    """A banner with folded tails, for a window's title."""
    sprite = Sprite(f"skin/ribbon_{name}", 360, 160, border=(130, 0, 130, 0))
    tail = polygon((6, 44), (100, 44), (100, 152), (6, 152), (32, 98))
    fold = polygon((62, 122), (100, 122), (100, 152))
    for side in (None, "translate(360 0) scale(-1 1)"):
        shade = Tone(tone.bottom, tone.lip, tone.lip)
        sprite.fill(tail, shade, stroke=INK, stroke_width=OUTLINE + 1, transform=side)
        sprite.fill(fold, INK, transform=side)

    sprite.fill(box(56, 2, 248, 130, 22), INK)
    sprite.fill(box(62, 8, 236, 118, 17), tone.lip)
    sprite.fill(box(62, 8, 236, 108, 17), tone)
    return gloss(sprite, 72, 15, 34)


def bar_fill(name, tone):
    sprite = Sprite(f"skin/fill_{name}", 96, 48, border=(24, 0, 24, 0))
    sprite.fill(box(0, 0, 96, 48, 22), tone)
    return gloss(sprite, 10, 5, 15, 1.2)


def capsule(name, rim, inside):
    sprite = Sprite(f"skin/{name}", 128, 64, border=(32, 31, 32, 31))
    sprite.fill(box(0, 0, 128, 64, 32), rim)
    sprite.fill(box(OUTLINE, OUTLINE, 118, 54, 27), inside)
    return sprite


def pill():
    """The dark ground of a counter."""
    sprite = Sprite("skin/pill", 160, 100, border=(50, 49, 50, 49))
    sprite.fill(box(0, 0, 160, 100, 50), INK)
    sprite.stroke(box(5, 5, 150, 90, 45), NAVY.top, 4)
    return sprite


def panel():
    sprite = Sprite("skin/panel", 256, 384, border=(60, 60, 60, 76))
    slab(sprite, PANEL, PANEL_RADIUS, lip=16)
    rim = sprite.linear((0, "#8fa0ff", 0.75), (1, "#8fa0ff", 0.1))
    sprite.stroke(box(8, 8, 240, 346, 40), rim, 5)
    return sprite


def card():
    return slab(Sprite("skin/card", 128, 256, border=(36, 36, 36, 48)), PAPER, RADIUS)


def well():
    """A hollow in a panel, for lists and rows."""
    sprite = Sprite("skin/well", 128, 128, border=(34, 40, 34, 36))
    sprite.fill(box(0, 4, 128, 124, RADIUS), WHITE, opacity=0.12)
    sprite.fill(box(0, 0, 128, 124, RADIUS), "#11163a")
    sprite.fill(box(0, 7, 128, 117, RADIUS), NIGHT)
    return sprite


def bubble():
    sprite = Sprite("skin/bubble", 192, 256, border=(56, 56, 56, 68))
    return slab(sprite, PAPER, PANEL_RADIUS)


def bubble_tail():
    """Points left. Its last 12 pixels lie over the bubble's edge."""
    sprite = Sprite("skin/bubble_tail", 64, 80)
    sprite.fill("M57 4Q36 40 1 56Q28 76 57 72Z", INK)
    sprite.fill("M64 3Q42 42 13 56Q34 70 64 66Z", "#eef2fb")
    return sprite


def disc(name, tone, size):
    """A round knob or badge; it stretches sideways into a capsule."""
    half = size // 2
    sprite = Sprite(f"skin/{name}", size + 2, size, border=(half, 0, half, 0))
    sprite.fill(box(0, 0, size + 2, size, half), INK)
    inner = size - 2 * OUTLINE
    sprite.fill(box(OUTLINE, OUTLINE, inner + 2, inner, inner / 2), tone.lip)
    sprite.fill(box(OUTLINE, OUTLINE, inner + 2, inner - size / 14, inner / 2 - size / 28), tone)
    return sprite


def white_shapes():
    """Plain shapes to be tinted."""
    rounded = Sprite("skin/rounded", 64, 64, border=(24, 24, 24, 24))
    rounded.fill(box(0, 0, 64, 64, 22), WHITE)

    frame = Sprite("skin/frame", 128, 128, border=(42, 42, 42, 42))
    frame.stroke(box(4, 4, 120, 120, 35), WHITE, 8)

    dot = Sprite("skin/circle", 256, 256)
    dot.fill(circle(128, 128, 127), WHITE)

    ring = Sprite("skin/ring", 256, 256)
    ring.stroke(circle(128, 128, 115), WHITE, 24)

    fade = Sprite("skin/fade", 8, 256)
    fade.fill(box(0, 0, 8, 256), fade.linear((0, WHITE, 0), (0.5, WHITE, 0.6), (1, WHITE, 1)))

    glow = Sprite("skin/glow", 256, 256)
    falloff = glow.radial((0, WHITE, 1), (0.35, WHITE, 0.55), (0.7, WHITE, 0.13), (1, WHITE, 0))
    glow.fill(circle(128, 128, 128), falloff)

    vignette = Sprite("skin/vignette", 256, 256)
    vignette.fill(circle(128, 128, 182), vignette.radial((0.45, WHITE, 0), (1, WHITE, 1)))
    return [rounded, frame, dot, ring, fade, glow, vignette]


def rays():
    sprite = Sprite("skin/rays", 768, 768)
    stops = element("stop", offset=0.1, stop_color=WHITE)
    stops += element("stop", offset=1, stop_color=WHITE, stop_opacity=0)
    fade = sprite.define(
        "radialGradient", stops, gradientUnits="userSpaceOnUse", cx=384, cy=384, r=384
    )
    for angle in range(0, 360, 30):
        edges = (polar(384, 384, 400, angle + side) for side in (-7.5, 7.5))
        sprite.fill(polygon((384, 384), *edges), fade)
    return sprite


def checker():
    """A strip of finish flag."""
    sprite = Sprite("skin/checker", 1080, 72)
    for column in range(30):
        sprite.fill(box(column * 36, column % 2 * 36, 36, 36), WHITE)
    return sprite


def gauge_segments(sprite, color_at):
    middle = GAUGE_SIZE / 2
    step = GAUGE_SWEEP / GAUGE_SEGMENTS
    for index in range(GAUGE_SEGMENTS):
        start = index * step - GAUGE_SWEEP / 2
        shape = arc(middle, middle, 110, start + 1.2, start + step - 1.2)
        color = color_at(index / GAUGE_SEGMENTS)
        sprite.add(element("path", d=shape, fill="none", stroke=color, stroke_width=24))
    return sprite


def gauge():
    """The speedometer's dial, and its lit segments to be revealed by a radial fill."""
    middle = GAUGE_SIZE / 2
    dial = Sprite("skin/gauge", GAUGE_SIZE, GAUGE_SIZE)
    dial.fill(circle(middle, middle, 139), INK)
    dial.fill(circle(middle, middle, 130), dial.radial((0, "#27306e", 1), (0.8, INK, 1)))
    dial.stroke(circle(middle, middle, 132), Tone("#7f8fe0", NAVY.top, INK), 5)
    gauge_segments(dial, lambda share: TRACK if share < 0.8 else "#7c2844")

    lit = Sprite("skin/gauge_lit", GAUGE_SIZE, GAUGE_SIZE)
    gauge_segments(
        lit, lambda share: "#3fe0ff" if share < 0.55 else GOLD.top if share < 0.8 else RED.bottom
    )
    return [dial, lit]


def sprites():
    for name, tone in TONES.items():
        yield from (make(name, tone) for make in (button, tile, header, ribbon, bar_fill))
        yield disc(f"badge_{name}", tone, 56)

    yield from (panel(), card(), well(), pill(), bubble(), bubble_tail(), rays(), checker())
    yield capsule("track", INK, Tone("#262d62", TRACK, INK))
    yield capsule("toggle_on", INK, TONES["green"])
    yield disc("knob", PAPER, 88)
    yield from white_shapes()
    yield from gauge()
