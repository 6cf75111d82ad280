"""The colours of the interface. src/content/theme/Palette.h holds the same ones for text."""

from typing import NamedTuple

INK = "#141a3c"
WHITE = "#ffffff"


class Tone(NamedTuple):
    """A surface that shades from `top` to `bottom`, with the darker `lip` of its underside."""

    top: str
    bottom: str
    lip: str


GREEN = Tone("#7dea4a", "#2fb833", "#1a8228")
BLUE = Tone("#4cc8ff", "#1f86f0", "#155cc0")
GOLD = Tone("#ffd23c", "#ff9214", "#c85c08")
PURPLE = Tone("#c184ff", "#8646ee", "#5a28b8")
RED = Tone("#ff7462", "#ee2f3c", "#a81a30")
GREY = Tone("#a9b4d0", "#7783a8", "#525c80")
NAVY = Tone("#46518f", "#2b3268", "#1c2250")

PAPER = Tone("#ffffff", "#e2e9f8", "#aebbdc")
STEEL = Tone("#f0f5ff", "#a5b3d4", "#6d7aa3")
RUBBER = Tone("#59618a", "#2c3254", "#1c2140")
GLASS = Tone("#c9f6ff", "#4cbcf5", "#2480cc")
LEMON = Tone("#fff08a", "#ffc61f", "#e08a10")
ORANGE = Tone("#ffa63c", "#f5511e", "#b8300f")
PINK = Tone("#ff9be4", "#f03cb4", "#a81c80")
WOOD = Tone("#e0934a", "#a85a24", "#6e3616")
SKIN = Tone("#ffd7b0", "#f5b183", "#d98a5e")

NIGHT = "#1b2150"
TRACK = "#343c78"

TONES = {
    "green": GREEN,
    "blue": BLUE,
    "gold": GOLD,
    "purple": PURPLE,
    "red": RED,
    "grey": GREY,
    "navy": NAVY,
}
