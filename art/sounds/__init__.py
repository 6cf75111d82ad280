"""Synthesises every sound of the game into assets/sounds/."""

from modeling import ASSETS

from . import interface, music, vehicle
from .mastering import export

OUTPUT = ASSETS / "sounds"


def build(*names):
    """Renders, levels, checks and writes the named sounds, or all, printing what was measured."""
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for sound in interface.SOUNDS + vehicle.SOUNDS + music.SOUNDS:
        if not names or sound.name in names:
            print(export(sound, OUTPUT))
