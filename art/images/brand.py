"""The logo, and the landscape behind the loading curtain and the house spot."""

from .palette import BLUE, GOLD, GREEN, INK, LEMON, PAPER, RED, RUBBER, WHITE, Tone
from .sticker import draw, line, patch, solid, transformed
from .svg import Sprite, box, circle, element, ellipse, polygon

HORIZON = 1130


def lettering(sprite, text, x, y, size, fill, **attributes):
    sprite.add(
        element(
            "text",
            text,
            x=x,
            y=y,
            fill=fill,
            font_family="Inter",
            font_weight=900,
            font_style="italic",
            font_size=size,
            text_anchor="middle",
            stroke_linejoin="round",
            **attributes,
        )
    )


def milestone():
    """The roadside stone of the game's name, with a road winding across its face."""
    return [
        solid(box(375, 24, 250, 330, 125, 10), PAPER),
        solid("M375 149A125 125 0 0 1 625 149Z", RED),
        line("M412 110Q428 68 470 54", WHITE, 12, 0.55),
        solid("M500 166H530C500 200 600 230 600 320H410C470 250 450 200 500 166Z", RUBBER),
        line("M510 178L505 190M508 212L513 230M516 256L512 290", LEMON.bottom, 9),
    ]


def chequered_wing():
    def cell(column, row):
        x, y = 150 + column * 44 + row * 14, 150 + row * 44 + column * 7
        return polygon((x, y), (x + 44, y + 7), (x + 58, y + 51), (x + 14, y + 44))

    dark = "".join(cell(c, r) for c in range(6) for r in range(3) if (c + r) % 2)
    cloth = polygon((150, 150), (414, 192), (456, 324), (192, 282))
    return [solid(cloth, PAPER), patch(dark)]


def logo():
    sprite = Sprite("brand/logo", 1000, 560)
    wing = chequered_wing()
    wings = wing + transformed("translate(1000 0) scale(-1 1)", wing)
    banner = [solid(polygon((250, 440), (790, 440), (766, 530), (226, 530)), BLUE)]
    draw(sprite, wings + milestone() + banner, outline=14, seam=7, drop=8)

    word = ("MILEPOST", 494, 428, 178)
    for drop in (20, 10, 0):
        shift = f"translate(0 {drop})"
        lettering(sprite, *word, INK, stroke=INK, stroke_width=38, transform=shift)
    for drop in (12, 8, 4):
        lettering(sprite, *word, GOLD.lip, transform=f"translate(0 {drop})")

    gold = sprite.linear((0.2, "#fff6b0", 1), (0.5, GOLD.top, 1), (0.82, GOLD.bottom, 1))
    lettering(sprite, *word, gold, filter=sprite.bevel(6))

    motto = ("DRIVE • TUNE • RACE", 506, 512, 44)
    lettering(sprite, *motto, INK, stroke=INK, stroke_width=11)
    lettering(sprite, *motto, WHITE)
    return sprite


def cloud(sprite, x, y, scale):
    place = f"translate({x} {y}) scale({scale})"
    sprite.fill(box(-120, -10, 240, 56, 28), "#dcefff", transform=place)
    for puff in (box(-120, -14, 240, 48, 24), circle(-40, -22, 48), circle(30, -30, 60)):
        sprite.fill(puff, WHITE, transform=place)


def mountain(sprite, x, height):
    spread = height * 1.25
    peak = (x, HORIZON - height)

    def below(right, down):
        return x + right * spread, peak[1] + down * height

    sprite.fill(polygon(peak, below(1, 1), below(-1, 1)), Tone("#8fa8f0", "#bcdcff", INK))
    sprite.fill(polygon(peak, below(1, 1), below(0.2, 1)), Tone("#6680dc", "#a6c8fa", INK))
    snow = ((0.3, 0.3), (0.14, 0.25), (0.05, 0.37), (-0.08, 0.26), (-0.2, 0.34), (-0.27, 0.27))
    sprite.fill(polygon(peak, *(below(*point) for point in snow)), PAPER)


def pine(sprite, x, y, height):
    sprite.fill(ellipse(x, y, height * 0.26, height * 0.05), INK, opacity=0.18)
    sprite.fill(box(x - height * 0.04, y - height * 0.2, height * 0.08, height * 0.2), "#7a4a2a")
    for base, top, spread in ((0.14, 0.62, 0.3), (0.38, 0.82, 0.23), (0.6, 1, 0.16)):
        tip, foot = (x, y - height * top), y - height * base
        left, right = (x - height * spread, foot), (x + height * spread, foot)
        sprite.fill(polygon(tip, right, left), "#3fb050")
        sprite.fill(polygon(tip, right, (x + height * 0.04, foot)), "#22864a")


def highway(sprite):
    def across(depth, offset):
        """A point `offset` half-widths from the centre line; depth runs from 0 (far) to 1."""
        bend = 150 * (1 - depth) ** 5 - 50 * (1 - depth)
        return 540 + bend + offset * (8 + 640 * depth), HORIZON + depth * (1920 - HORIZON)

    def strip(left, right, start=0.0, end=1.0):
        depths = [start + (end - start) * step / 40 for step in range(41)]
        down = [across(depth, left) for depth in depths]
        return polygon(*down, *(across(depth, right) for depth in reversed(depths)))

    sprite.fill(strip(-1.16, 1.16), "#ead9a4")
    sprite.fill(strip(-1, 1), Tone("#7c86a8", "#3a3f5c", INK))
    sprite.fill(strip(-0.93, -0.89) + strip(0.89, 0.93), WHITE)
    for dash in range(9):
        end = 0.62**dash
        sprite.fill(strip(-0.025, 0.025, end * 0.77, end), GOLD.top)


def landscape():
    sprite = Sprite("brand/landscape", 1080, 1920)
    sky = sprite.linear((0, "#1f6fe8", 1), (0.5, "#4aa8fa", 1), (1, "#cfeeff", 1))
    sprite.fill(box(0, 0, 1080, HORIZON + 2), sky)

    for spot in ((150, 210, 1.1), (930, 130, 0.8), (900, 800, 0.9), (130, 850, 0.6)):
        cloud(sprite, *spot)
    for x, height in ((130, 210), (960, 230), (480, 300)):
        mountain(sprite, x, height)

    sprite.fill(ellipse(110, HORIZON + 30, 460, 110), "#7fd08a")
    sprite.fill(ellipse(1050, HORIZON + 30, 400, 100), "#7fd08a")
    sprite.fill(box(0, HORIZON, 1080, 1920 - HORIZON), Tone("#9fdc70", GREEN.bottom, INK))
    highway(sprite)

    grove = (
        (440, 1150, 70), (730, 1156, 80), (350, 1180, 120), (810, 1196, 140), (130, 1200, 170),
        (1010, 1220, 200), (240, 1260, 220), (900, 1290, 250), (60, 1420, 400), (1040, 1470, 440),
    )  # fmt: skip
    for tree in grove:
        pine(sprite, *tree)
    return sprite


def sprites():
    return [logo(), landscape()]
