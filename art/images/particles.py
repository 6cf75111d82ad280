"""Particle sprites. All are white, for the emitter to tint."""

from .palette import WHITE
from .svg import Sprite, box, circle, element, ellipse, polar, star, twinkle

SIZE = 128
MIDDLE = SIZE / 2


def particle(name):
    return Sprite(f"particles/{name}", SIZE, SIZE)


def soft(sprite, shape, strength=1.0):
    """Fills a shape with light that dies away towards its edge."""
    stops = ((0, 1), (0.3, 0.7), (0.65, 0.18), (1, 0))
    sprite.fill(shape, sprite.radial(*((at, WHITE, level * strength) for at, level in stops)))
    return sprite


def smoke():
    sprite = particle("smoke")
    puffs = [(MIDDLE, MIDDLE, 32)]
    puffs += [(*polar(MIDDLE, MIDDLE, 27, i * 51), 18 + i * 5 % 7) for i in range(7)]
    shading = sprite.radial((0, WHITE, 1), (1, "#d4d4d4", 1))
    markup = "".join(element("path", d=circle(*puff), fill=shading) for puff in puffs[::-1])
    sprite.add(element("g", markup, filter=sprite.blur(4.5), opacity=0.92))
    return sprite


def flame():
    sprite = particle("flame")
    tongue = "M66 10C70 40 98 54 96 84C94 122 34 122 32 84C31 60 56 44 66 10Z"
    sprite.fill(tongue, WHITE, filter=sprite.blur(4), opacity=0.75)
    return soft(sprite, ellipse(MIDDLE, 84, 34, 40))


def spark():
    sprite = soft(particle("spark"), ellipse(MIDDLE, MIDDLE, 18, 63))
    sprite.fill(ellipse(MIDDLE, MIDDLE, 4, 46), WHITE, filter=sprite.blur(1.5))
    return sprite


def sparkle():
    sprite = soft(particle("sparkle"), circle(MIDDLE, MIDDLE, 44), 0.7)
    sprite.fill(twinkle(MIDDLE, MIDDLE, 62), WHITE)
    return sprite


def ring():
    sprite = particle("ring")
    wave = sprite.radial((0.55, WHITE, 0), (0.8, WHITE, 0.35), (0.9, WHITE, 1), (1, WHITE, 0))
    sprite.fill(circle(MIDDLE, MIDDLE, MIDDLE), wave)
    return sprite


def flare():
    sprite = soft(particle("flare"), circle(MIDDLE, MIDDLE, 52))
    soft(sprite, ellipse(MIDDLE, MIDDLE, 64, 6))
    return soft(sprite, star(MIDDLE, MIDDLE, 60, 9, points=8))


def confetti():
    sprite = particle("confetti")
    sprite.fill(box(36, 14, 56, 100, 8), WHITE)
    return sprite


def tread():
    """A tyre mark in cross-section: four ribs that run off the top and the bottom."""
    sprite = particle("tread")
    sprite.fill(box(12, -SIZE, 104, 3 * SIZE), WHITE, filter=sprite.blur(5), opacity=0.6)
    for left in (12, 40, 68, 96):
        sprite.fill(box(left, -SIZE, 20, 3 * SIZE), WHITE, filter=sprite.blur(2))
    return sprite


def sprites():
    dot = soft(particle("dot"), circle(MIDDLE, MIDDLE, MIDDLE))
    return [dot, smoke(), flame(), spark(), sparkle(), ring(), flare(), confetti(), tread()]
