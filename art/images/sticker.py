"""The style that icons and illustrations share: bevelled pieces inside one heavy ink outline."""

from dataclasses import dataclass, replace

from .palette import INK, PAPER, RUBBER, WHITE
from .svg import Sprite

ICON_GRID = 128
ICON_SCALE = 1.5


@dataclass(frozen=True)
class Piece:
    shape: str
    paint: object
    width: float = 0  # of the line along `shape`; 0 fills it
    raised: bool = False  # outlined and bevelled, and part of the silhouette
    opacity: float = 1
    transform: str = ""


def solid(shape, paint):
    return Piece(shape, paint, raised=True)


def tube(shape, paint, width):
    """A thick outlined line. A level or upright one cannot take a gradient."""
    return Piece(shape, paint, width, raised=True)


def patch(shape, paint=INK, opacity=1):
    return Piece(shape, paint, opacity=opacity)


def line(shape, paint=INK, width=4, opacity=1):
    return Piece(shape, paint, width, opacity=opacity)


def transformed(transform, pieces):
    return [replace(piece, transform=f"{transform} {piece.transform}") for piece in pieces]


def turned(degrees, pieces):
    """The pieces rotated clockwise about the middle of an icon."""
    return transformed(f"rotate({degrees} 64 64)", pieces)


def placed(x, y, scale, pieces):
    """An icon's pieces scaled, with their middle moved to (x, y)."""
    return transformed(f"translate({x} {y}) scale({scale}) translate(-64 -64)", pieces)


def whitened(pieces):
    """The same drawing in white and ink, for use on coloured buttons."""

    def whiten(piece):
        if piece.paint in (INK, WHITE):
            return piece
        if piece.raised:
            return replace(piece, paint=WHITE if piece.width else PAPER)
        return replace(piece, paint=INK if piece.paint == RUBBER else PAPER.lip)

    return [whiten(piece) for piece in pieces]


def draw(sprite, pieces, outline=5.5, seam=3, drop=3):
    """Paints the silhouette, thicker by `drop` below, then each piece with its `seam`."""
    for shift in (drop, 0):
        for piece in pieces:
            if piece.raised:
                _ink(sprite, piece, outline, f"translate(0 {shift}) {piece.transform}")

    bevel = sprite.bevel(seam * 1.3)
    for piece in pieces:
        if piece.raised:
            _ink(sprite, piece, seam, piece.transform)

        attributes = {
            "opacity": piece.opacity,
            "transform": piece.transform or None,
            "filter": bevel if piece.raised else None,
        }
        if piece.width:
            sprite.stroke(piece.shape, piece.paint, piece.width, **attributes)
        else:
            sprite.fill(piece.shape, piece.paint, **attributes)
    return sprite


def icon(name, pieces, scale=ICON_SCALE):
    return draw(Sprite(name, ICON_GRID, ICON_GRID, scale), pieces)


def icon_pair(name, pieces):
    """An icon in colour and in white."""
    return [icon(name, pieces), icon(f"{name}_white", whitened(pieces))]


def _ink(sprite, piece, margin, transform):
    sprite.fill(
        piece.shape,
        "none" if piece.width else INK,
        stroke=INK,
        stroke_width=piece.width + 2 * margin,
        transform=transform or None,
    )
