"""Signs, poles and boats."""

import numpy as np

from modeling import (
    MATTE,
    beam,
    block,
    box,
    lathe,
    lettering,
    loft,
    merge,
    polygon,
    sphere,
    sticker,
    tube,
)

from ..route import CHUNK_LENGTH, LEFT, RIGHT

STEEL = "#8791a6"
INK = "#141a3c"
POLE_SPACING = 37.5


def chevron_signs(board="#ffd23c", arrow=INK, material=MATTE):
    """The sign for a bend to either side."""
    outline = [(-0.34, 0.4), (-0.02, 0.4), (0.36, 0), (-0.02, -0.4), (-0.34, -0.4), (0.04, 0)]
    face = box((1.1, 1.1, 0.06), board) + sticker(outline, arrow, material).moved(z=-0.07)
    sign = block((0.1, 1.7, 0.1), STEEL) + face.moved(y=2.0, z=-0.08)
    return {RIGHT: sign, LEFT: sign.mirrored()}


def mark_bends(piece, signs):
    """Stands a few chevrons on the outside of each bend, where it begins."""
    bends = piece.route.bends
    for chunk, (previous, bend) in enumerate(zip((None, *bends), bends)):
        if bend in signs and bend != previous:
            for s in chunk * CHUNK_LENGTH + np.arange(32, 72, 10):
                piece.place(signs[bend], -bend * 6.3, s)
                piece.clear(-bend * 6.3, s - 2, 3.0)


def sagging(start, end, sag, count=5):
    """The points of a wire that hangs between two others."""
    t = np.linspace(0, 1, count)[:, np.newaxis]
    return np.array(start) * (1 - t) + np.array(end) * t - (0, sag, 0) * (4 * t * (1 - t))


def wire(path, radius=0.03, color="#3a3f58"):
    return tube(path, radius, color, sides=3, capped=False)


def telegraph_pole(wood="#7c5236"):
    """With wires that reach the next pole, POLE_SPACING ahead."""
    pole = lathe([(0.17, -0.5), (0.12, 7.6), (0, 7.6)], wood, sides=5)
    pole += box((2.2, 0.16, 0.16), wood).moved(y=6.9)
    for x in (-0.9, 0.9):
        pole += block((0.14, 0.24, 0.14), "#dff6ff").moved(x, 6.95)
        pole += wire(sagging((x, 7.1, 0), (x, 7.1, POLE_SPACING), 0.7), 0.025)
    return pole


def string_poles(piece, pole, x):
    for s in np.arange(0, len(piece.route.bends) * CHUNK_LENGTH, POLE_SPACING):
        chord = piece.route.heading(s + POLE_SPACING / 2) - piece.route.heading(s)
        piece.place(pole, x, s, yaw=np.degrees(chord))


def signboard(text, size, height, board, letters, frame="#ffffff", material=MATTE):
    """A framed board on two posts, its middle `height` above the ground."""
    width, tall = size
    face = box((width, tall, 0.3), frame, material) + box((width - 0.4, tall - 0.4, 0.5), board)
    words = lettering(text, 1.0, letters, material)
    fit = min(tall * 0.55, (width - 1.0) / np.ptp(words.positions[..., 0]))
    face += words.scaled(fit).moved(z=-0.36)
    post = beam((width * 0.3, -1, 0), (width * 0.3, height, 0), 0.24, STEEL, capped=False)
    return face.moved(y=height) + post.symmetric()


def sailboat(sail, hull="#ffffff"):
    stations = ((-2.4, 0.75), (-0.5, 1.0), (1.4, 0.75), (2.9, 0.02))
    rows = [
        [(-w, 0.7, z), (w, 0.7, z), (w * 0.6, -0.2, z), (-w * 0.6, -0.2, z)] for z, w in stations
    ]
    sails = polygon([(0, 1.2, 0.2), (0, 7.2, 0.2), (0.5, 1.2, -2.6)], sail)
    sails += polygon([(0, 1.0, 0.5), (0, 6.4, 0.4), (0, 1.0, 2.9)], "#ffffff")
    mast = block((0.12, 7.3, 0.12), "#a8703e").moved(z=0.3)
    return loft(rows, hull, closed=True, capped=True).outward() + mast + sails.two_sided()


def striped(profile, colors, sides=12, material=MATTE):
    """A lathed shape whose gores take the colours in turn, like a parasol."""
    shape = lathe(profile, "#ffffff", material, sides)
    x, _, z = shape.centers().T
    gore = np.floor(np.arctan2(x, z) / (2 * np.pi) * sides).astype(int) % len(colors)
    return merge(shape.where(gore == index).painted(color) for index, color in enumerate(colors))


def banded(profile, colors, sides=10, material=MATTE):
    """A lathed shape whose rings take the colours in turn, like a lighthouse."""
    return merge(
        lathe(profile[index : index + 2], colors[index % len(colors)], material, sides, True)
        for index in range(len(profile) - 1)
    )


def ball(radius, color, material=MATTE):
    """A sphere of few triangles."""
    return sphere(radius, color, material, sides=6, rings=4)
