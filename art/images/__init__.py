"""Renders the interface's images and the particle sprites into assets/images/."""

import json
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from . import brand, chests, icons, mechanic, particles, skin, slots

OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "images"
SOURCES = (skin, icons, slots, chests, mechanic, brand, particles)


def write_slices(sprites):
    borders = sorted((sprite.name, sprite.border) for sprite in sprites if sprite.border)
    lines = ",\n".join(f'  "{name}": {json.dumps(border)}' for name, border in borders)
    (OUTPUT / "slices.json").write_text(f"{{\n{lines}\n}}\n")


def build():
    sprites = [sprite for source in SOURCES for sprite in source.sprites()]
    with ThreadPoolExecutor(max_workers=4) as pool:
        list(pool.map(lambda sprite: sprite.render(OUTPUT), sprites))
    write_slices(sprites)
