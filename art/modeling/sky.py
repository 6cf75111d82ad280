"""The light, sky and fog of a place, as the game reads them from assets/config/skies/."""

import json
from dataclasses import dataclass

from .export import ASSETS


@dataclass(frozen=True)
class Sky:
    top: str
    #: Also the colour of the fog.
    horizon: str
    sun_color: str = "#fff0d2"
    sun_intensity: float = 0.85
    #: Towards the sun.
    sun_direction: tuple = (-0.55, 0.72, -0.35)
    ambient_sky: str = "#b0c0de"
    ambient_ground: str = "#96968a"
    ambient_intensity: float = 1.0
    reflection_top: str = "#6fb4ff"
    reflection_horizon: str = "#ffffff"
    fog_distance: float = 280

    def save(self, name):
        fields = [f'  "{_camel_case(key)}": {json.dumps(v)}' for key, v in vars(self).items()]
        path = ASSETS / "config" / "skies" / f"{name}.json"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text("{\n" + ",\n".join(fields) + "\n}\n")


def _camel_case(name):
    first, *rest = name.split("_")
    return first + "".join(word.title() for word in rest)
