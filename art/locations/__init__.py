"""The nine places that the road runs through; each has a module with its LOCATION record."""

import importlib

from modeling import ASSETS, export_glb

NAMES = ("forest", "coast", "farmland", "desert", "snow", "city", "canyon", "blossom", "neon")


def build(*names):
    for name in names or NAMES:
        location = importlib.import_module(f".{name}", __name__).LOCATION
        export_glb(location.nodes(), ASSETS / "models" / "locations" / f"{name}.glb")
        location.sky.save(name)
