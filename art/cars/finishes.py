"""What cars are made of, and the collector that turns finished polygons into a mesh."""

from dataclasses import dataclass

import numpy as np

from modeling import Material, Mesh, merge, rgba, shade

from .surfaces import NORMAL, PLACE, POSITION, mirrored, triangulated

STOCK_GLASS = "#4676b4"
STOCK_RIM = "#dfe4ee"

TRIM = Material("trim", gloss=0.55)
RUBBER = Material("tyre", gloss=0.12)
HALO = Material("halo", emission=1.0, additive=True, double_sided=True)

BLUEPRINT_TO_GAME = np.array([[1, 0, 0], [0, 0, 1], [0, 1, 0]])


@dataclass(frozen=True)
class Finish:
    material: Material
    color: str = "#ffffff"
    #: Gives the brightness of each corner of some triangles.
    shading: callable = None


def _darker_towards_sills(corners):
    return np.clip(0.3 + corners[..., 2] * 1.05, 0, 1)


def _lighter_towards_roof(corners):
    level = np.clip(corners[..., PLACE][..., 1], 0, 1)
    return 0.06 + 0.8 * level**1.8


def trim(color):
    return Finish(TRIM, color)


# The colour of these three is their material's, so that tuning can replace it.
PAINT = Finish(Material("paint", gloss=1.0), shading=_darker_towards_sills)
GLASS = Finish(Material("glass", STOCK_GLASS, gloss=2.0), shading=_lighter_towards_roof)
RIM = Finish(Material("rim", STOCK_RIM, gloss=0.9))

PAINT_SHADOW = Finish(PAINT.material, "#707070")
RIM_SHADOW = Finish(RIM.material, "#8a8a8a")

VOID = trim("#08090d")
BLACK = trim("#13151c")
LENS = trim("#161e30")
PLASTIC = trim("#252933")
CARBON = trim("#1e222c")
GRAPHITE = trim("#464c5b")
STEEL = trim("#98a1b2")
CHROME = trim("#ccd5e4")
WHITE = trim("#fafaf5")
CREAM = trim("#fff1d0")
RED = trim("#f02a22")
ORANGE = trim("#ff7d14")
YELLOW = trim("#ffd21e")
GOLD = trim("#f2b632")
BLUE = trim("#2468f0")
CYAN = trim("#2ee0ff")

HEAD_LAMP = Finish(Material("lamp_head", "#f0f9ff", gloss=0.5, emission=0.85))
BRAKE_LAMP = Finish(Material("lamp_brake", "#ff1c30", gloss=0.5, emission=0.6))
REVERSE_LAMP = Finish(Material("lamp_reverse", "#e8edf5", gloss=0.5, emission=0.15))
INDICATOR = Finish(Material("lamp_indicator", "#ffa51c", gloss=0.5, emission=0.3))


class Part:
    """Gathers polygons in blueprint space into one mesh in the game's space."""

    def __init__(self):
        self._meshes = []
        #: Points from which exhaust gas leaves, each with the pitch of its pipe.
        self.tips = []

    def add(self, polygons, finish):
        if not polygons:
            return
        corners = triangulated(polygons)
        color = shade(finish.color, finish.shading(corners)) if finish.shading else finish.color
        self.add_mesh(
            Mesh.of(corners[..., POSITION], rgba(color), finish.material, corners[..., NORMAL])
        )

    def add_pair(self, polygons, finish):
        """Adds the polygons and their mirror image."""
        self.add(polygons + mirrored(polygons), finish)

    def add_mesh(self, mesh):
        self._meshes.append(mesh)

    def mesh(self):
        return merge(self._meshes).transformed(BLUEPRINT_TO_GAME) if self._meshes else None
