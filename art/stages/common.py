"""The colours and fittings that the stages share."""

from modeling import Material, Node, lathe, merge, panel

INK = "#141a3c"
WHITE = "#ffffff"
CYAN = "#3fe0ff"
AMBER = "#ffb81e"
RED = "#f0382c"

#: A beam or a pool of light; it fades out towards black.
LIGHT = Material("Light", emission=1.0, additive=True, fog=False, double_sided=True)
NO_LIGHT = "#00000000"


def rings(bands, sides=64):
    """A floor from the middle outward; each band is (outer radius, colour(s), material).

    Two colours run from the band's inner edge to its outer edge.
    """
    inner_radii = [0] + [radius for radius, _, _ in bands]
    return merge(
        lathe([(inner, 0), (outer, 0)], color, material, sides).flipped()
        for inner, (outer, color, material) in zip(inner_radii, bands)
    )


def chequers(columns, rows, size):
    """A chequered sticker centred on the origin."""
    return merge(
        panel(size, size, (WHITE, INK)[(column + row) % 2]).moved(
            (column - (columns - 1) / 2) * size, (row - (rows - 1) / 2) * size
        )
        for column in range(columns)
        for row in range(rows)
    )


def floor_collider(radius):
    floor = lathe([(radius, 0), (0, 0)], WHITE, sides=8)
    return Node("FloorCollider", floor, extras={"hidden": True})
