"""How a surface is shaded. A mesh costs one draw for each material in it, so share them."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Material:
    name: str
    #: Multiplies the vertex colours.
    color: str = "#ffffff"
    #: 0 is matt, 1 car paint, about 2 glass.
    gloss: float = 0.0
    #: 0 is lit by the scene, 1 shows its own colour whatever the light.
    emission: float = 0.0
    #: Honours the opacity of `color` and of the vertex colours.
    blend: bool = False
    #: Adds its colour to what lies behind it.
    additive: bool = False
    fog: bool = True
    double_sided: bool = False


MATTE = Material("Matte")
GLOSSY = Material("Glossy", gloss=0.8)
GLOW = Material("Glow", emission=1.0)
