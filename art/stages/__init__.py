"""The garage, the reveal stage, the race gates and the chests."""

import importlib

from modeling import ASSETS, export_glb

NAMES = ("garage", "reveal", "gates", "chests")


def build(*names):
    for name in names or NAMES:
        stage = importlib.import_module(f".{name}", __name__)
        export_glb(stage.nodes(), ASSETS / "models" / "stages" / f"{name}.glb")
        if hasattr(stage, "SKY"):
            stage.SKY.save(name)
