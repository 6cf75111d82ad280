"""Menu and reward sounds: soft wooden taps and chimes, all in C major so that they overlap well."""

from .mastering import Sound
from .synthesis import (arrange, burst, chime, clank, contour, decay, glide, hiss, reverb, struck,
                        thump)


def tap(hertz, seconds=0.08):
    wood = struck(seconds, hertz, seconds / 4, [(1, 1), (2.76, 0.35)])
    return wood + 0.08 * burst(seconds, 1500, 6000, 0.004, seed=1)


def swish(seconds):
    return hiss(seconds, 900, 4500, seed=2) * contour(
        seconds, (0, 0), (0.6 * seconds, 1), (seconds, 0)) ** 2


def arpeggio(names, step_seconds, ring_seconds):
    return arrange(*((index * step_seconds, chime(name, ring_seconds))
                     for index, name in enumerate(names.split())))


def button_press():
    return arrange((0, tap(784)), (0, 0.6 * thump(0.08, 420, 260, 0.02)))


def popup(start, end):
    bubble = glide(0.2, start, end, 0.035) * decay(0.2, 0.05, 0.01)
    return reverb(arrange((0, 0.12 * swish(0.12)), (0.02, bubble)), 0.3, 0.15)


def card_open():
    return reverb(arrange((0, 0.25 * swish(0.08)), (0.05, arpeggio("G5 C6", 0.04, 0.3))), 0.4, 0.2)


def chest_open():
    return reverb(arrange((0, 0.9 * clank(620, 0.12)),
                          (0.1, 1.5 * thump(0.3, 260, 110, 0.07)),
                          (0.1, 0.2 * swish(0.4)),
                          (0.3, 0.7 * arpeggio("C5 E5 G5 C6 E6 G6", 0.07, 0.9))), 0.9, 0.35)


def upgrade():
    return reverb(arpeggio("C5 G5 C6 E6", 0.05, 0.4), 0.5, 0.2)


def tuning():
    """An air wrench runs a nut down, and the part rings true."""
    wrench = [(0.028 * blow, 0.6 * clank(880 + 35 * blow, 0.05)) for blow in range(9)]
    air = hiss(0.3, 2000, 7000, seed=3) * decay(0.3, 0.2, 0.02)
    return reverb(arrange(*wrench, (0, 0.1 * air), (0.28, thump(0.15, 300, 150, 0.04)),
                          (0.3, 0.7 * arpeggio("G5 C6", 0.07, 0.6))), 0.5, 0.2)


def reel_spin():
    return arrange(*((0.07 * step, tap(1047 if step % 2 else 880)) for step in range(20)))


def reel_stop():
    return reverb(arrange((0, 1.5 * thump(0.2, 300, 130, 0.05)),
                          (0.08, arpeggio("E5 G5 C6 G5 C6 E6", 0.09, 0.7))), 0.8, 0.3)


SOUNDS = [
    Sound("button_press", button_press, loudness=-22),
    Sound("open_popup", lambda: popup(330, 784), loudness=-20),
    Sound("close_popup", lambda: popup(700, 330), loudness=-20),
    Sound("card_open", card_open),
    Sound("chest_open", chest_open),
    Sound("upgrade", upgrade),
    Sound("tuning", tuning),
    Sound("slot_machine_spin", reel_spin, loudness=-20),
    Sound("slot_machine_stop", reel_stop),
    Sound("slot_machine_single", lambda: tap(1047, 0.06), loudness=-23),
]
