"""What a car sounds like: the engine, its tyres, the air around it and its accidents.

Loops last a whole number of seconds and use whole frequencies, so every tone closes on itself.
"""

from functools import partial

import numpy as np

from .mastering import Sound
from .synthesis import (RATE, TAU, arrange, burst, clank, contour, glide, harmonics,
                        high_pass, hiss, low_pass, noise, resonate, reverb, samples, sine, struck,
                        thump, times, unit, wobble, wrap)

LOOP_SECONDS = 2

# The revolutions that each layer plays at pitch 1; multiples of 60 close the loop.
ENGINE_LAYERS = {"idle": 900, "low": 2100, "medium": 3600, "high": 6000}

# Unequal cylinders give the engine its burble. Each fires once in two turns of the crank.
CYLINDERS = np.array([1.0, 0.72, 0.9, 0.62, 0.98, 0.8, 0.58, 0.86])
EXHAUST_RESONANCES = [(115, 2, 1), (240, 3, 0.9), (470, 3, 0.55), (980, 3, 0.22)]


def engine(rpm, throttle):
    """The exhaust note for arrays of revolutions and throttle, one value a sample."""
    firings = (np.cumsum(rpm) - rpm[0]) / RATE / 120 * len(CYLINDERS)
    index = firings.astype(int)
    unevenness = 1 + 0.09 * np.random.default_rng(10).standard_normal(index[-1] + 1)
    phase = firings % 1
    pulses = np.sin(np.pi * phase) ** 2 * np.exp(-7 * phase)
    pulses *= CYLINDERS[index % len(CYLINDERS)] * unevenness[index]

    exhaust = unit(resonate(pulses, *EXHAUST_RESONANCES))
    rasp = unit(pulses * hiss(len(rpm) / RATE, 500, 2600, seed=11))
    driven = np.tanh((0.4 + 0.6 * throttle) * (exhaust + (0.08 + 0.1 * throttle) * rasp))
    return high_pass(low_pass(driven, 1200 + 2200 * np.mean(throttle)), 45)


def engine_layer(rpm, throttle):
    steady = np.ones(samples(LOOP_SECONDS))
    return engine(rpm * steady, throttle * steady)


def engine_start():
    """The starter cranks, then the engine catches, flares and settles."""
    seconds = 1.7
    cranking = (0.55 + 0.45 * sine(seconds, 9)) * contour(
        seconds, (0, 0), (0.04, 1), (0.55, 1), (0.68, 0))
    starter = harmonics(seconds, 155, [0.5, 0.4, 0.3, 0.2]) + 0.25 * hiss(seconds, 600, 2500, 12)
    rpm = contour(seconds, (0, 250), (0.55, 300), (0.85, 2700), (1.3, 1100), (seconds, 900))
    throttle = contour(seconds, (0.5, 0), (0.65, 1), (0.9, 1), (1.2, 0))
    level = contour(seconds, (0, 0), (0.5, 0.3), (0.7, 1), (1.2, 0.8), (seconds, 0))
    return 0.35 * starter * cranking + engine(rpm, throttle) * level


def gear(hertz):
    return arrange((0, 0.4 * clank(hertz, 0.05)), (0.045, thump(0.12, 260, 130, 0.025)),
                   (0.045, 0.3 * clank(0.7 * hertz, 0.07)))


def whine(hertz, weights, waver, seed):
    """A tone whose pitch wavers; `waver` is the depth in radians."""
    phase = TAU * hertz * times(LOOP_SECONDS) + waver * wobble(LOOP_SECONDS, 9, seed)
    return unit(sum(weight * np.sin(order * phase) for order, weight in enumerate(weights, 1)))


def reverse():
    return whine(520, [1, 0.45, 0.15], 0.5, seed=13) + 0.25 * hiss(LOOP_SECONDS, 200, 1200, 14)


def skid():
    squeal = whine(880, [1, 0.3, 0.1], 5, seed=15) + 0.6 * whine(1130, [1, 0.2], 7, seed=16)
    scrub = hiss(LOOP_SECONDS, 300, 2200, seed=17)
    return squeal * (1 + 0.2 * wobble(LOOP_SECONDS, 25, seed=18)) + 0.7 * scrub


def gravel():
    stones = noise(LOOP_SECONDS, seed=19) ** 5
    return hiss(LOOP_SECONDS, 90, 700, seed=20) + 0.4 * unit(resonate(stones, (1500, 1.5, 1)))


def brake():
    return 0.5 * whine(2300, [1, 0.1], 1.5, seed=21) + hiss(LOOP_SECONDS, 500, 2500, seed=22)


def wind():
    seconds = 2 * LOOP_SECONDS
    gusts = 1 + 0.15 * wobble(seconds, 1, seed=23)
    return (hiss(seconds, 80, 600, seed=24) + 0.3 * hiss(seconds, 600, 2500, seed=25)) * gusts


def nitrous():
    roar = hiss(LOOP_SECONDS, 90, 500, seed=26) * (1 + 0.25 * wobble(LOOP_SECONDS, 30, seed=27))
    return roar + 0.6 * hiss(LOOP_SECONDS, 1500, 5500, seed=28)


def turbo():
    return whine(2900, [1, 0.08], 2, seed=29) + 0.9 * hiss(LOOP_SECONDS, 2000, 5000, seed=30)


def blow_off(flutter_hertz):
    return burst(0.5, 1600, 6000, 0.13, seed=31) * (1 + 0.6 * sine(0.5, flutter_hertz))


def horn():
    reed = [1, 0.8, 0.7, 0.45, 0.3, 0.15, 0.08]
    chord = harmonics(0.55, 415, reed) + harmonics(0.55, 520, reed)
    return reverb(chord * contour(0.55, (0, 0), (0.02, 1), (0.47, 0.9), (0.55, 0)), 0.3, 0.15)


def flat_tyre():
    flap = thump(0.12, 220, 90, 0.03) + 0.2 * burst(0.12, 200, 1500, 0.02, seed=32)
    return wrap(arrange(*((turn / 8, flap) for turn in range(8))), 1)


def deflate():
    return arrange((0, 2 * pop(seed=33)), (0.02, 0.4 * burst(1.1, 1500, 6000, 0.35, seed=34)))


def inflate():
    air = hiss(0.7, 1200, 5000, seed=35) + 0.4 * glide(0.7, 500, 1400, 0.5)
    return air * contour(0.7, (0, 0), (0.05, 0.7), (0.6, 1), (0.7, 0))


def indicator(hertz):
    return struck(0.05, hertz, 0.008, [(1, 1), (1.8, 0.5)])


def pop(seed):
    return np.tanh(1.5 * thump(0.25, 320, 85, 0.045) + 0.8 * burst(0.25, 200, 2800, 0.025, seed))


def backfire(seed):
    return reverb(arrange((0, pop(seed)), (0.085, 0.45 * pop(seed + 1)),
                          (0.15, 0.25 * pop(seed + 2))), 0.35, 0.2)


def debris(count, seconds, low, high, seed):
    """Small pieces landing, ever fainter."""
    random = np.random.default_rng(seed)
    starts = np.sort(random.uniform(0, 1, count) ** 1.6) * seconds
    return arrange(*((start, np.exp(-2.5 * start / seconds) * clank(random.uniform(low, high), 0.13))
                     for start in starts))


def crash(seed):
    crunch = burst(0.6, 180, 2600, 0.09, seed) * (1 + 0.5 * wobble(0.6, 70, seed))
    return reverb(arrange((0, np.tanh(2 * thump(0.6, 210, 60, 0.09) + crunch)),
                          (0.01, 0.25 * debris(7, 0.2, 260, 800, seed)),
                          (0.06, 0.1 * debris(14, 0.55, 2000, 4200, seed))), 0.5, 0.2)


def explosion():
    rumble = burst(2.2, 45, 380, 0.5, seed=50) * (1 + 0.35 * wobble(2.2, 18, seed=51))
    blast = 2 * thump(2.2, 170, 42, 0.25) + 0.9 * burst(2.2, 250, 3000, 0.14, seed=52)
    return reverb(arrange((0, np.tanh(rumble + blast)),
                          (0.35, 0.06 * debris(20, 1.3, 600, 3000, seed=53))), 1.0, 0.3)


def loop(name, render, loudness=-18):
    return Sound(name, render, loudness, loops=True)


SOUNDS = [
    *(loop(f"engine_{layer}_on", partial(engine_layer, rpm, 1))
      for layer, rpm in ENGINE_LAYERS.items()),
    *(loop(f"engine_{layer}_off", partial(engine_layer, rpm, 0), loudness=-21)
      for layer, rpm in ENGINE_LAYERS.items()),
    Sound("engine_start", engine_start),
    Sound("gear_1", partial(gear, 1250), loudness=-22),
    Sound("gear_2", partial(gear, 1480), loudness=-22),
    loop("reverse", reverse, loudness=-22),
    loop("skid", skid),
    loop("skid_gravel", gravel),
    loop("brake", brake, loudness=-21),
    loop("wind", wind),
    loop("nitrous", nitrous),
    loop("turbo", turbo, loudness=-26),
    loop("flat_tyre", flat_tyre, loudness=-20),
    Sound("blow_off_1", partial(blow_off, 24), loudness=-20),
    Sound("blow_off_2", partial(blow_off, 33), loudness=-20),
    Sound("exhaust_shot", partial(backfire, 36)),
    Sound("exhaust_pop", partial(backfire, 40)),
    Sound("horn", horn),
    Sound("indicator_on", partial(indicator, 1500), loudness=-27),
    Sound("indicator_off", partial(indicator, 1150), loudness=-27),
    Sound("deflate", deflate),
    Sound("inflate", inflate, loudness=-20),
    # A wreck sounds a crash and the explosion at once, over a roaring engine. They are as quiet as
    # they can be while the hardest crash is still heard above the menus' chimes.
    *(Sound(f"crash_{number}", partial(crash, 43 + number), loudness=-15) for number in (1, 2, 3)),
    Sound("explosion", explosion, loudness=-16),
]
