"""What all models share: a mesh builder, materials, a node tree and the export to glTF.

Everything is modelled in the game's own space: +x right, +y up, +z forward, in metres and
degrees. Only the export knows about other conventions.

    crate = box((1, 1, 1), "#b0703a").moved(y=0.5)
    lamp = sphere(0.2, "#fff2b0", GLOW).moved(y=1.2)
    export_glb([Node("Crate", crate + lamp)], ASSETS / "models" / "crate.glb")
"""

from .color import mix, rgba, shade
from .export import ASSETS, export_glb
from .lettering import lettering
from .material import GLOSSY, GLOW, MATTE, Material
from .maths import normalized, rotation_matrix, smooth_curve, smoothstep
from .mesh import Mesh, merge
from .node import Node
from .shapes import (
    beam,
    bevelled_box,
    block,
    box,
    cylinder,
    disc,
    extrude,
    lathe,
    loft,
    panel,
    polygon,
    sphere,
    sticker,
    tube,
)
from .sky import Sky
