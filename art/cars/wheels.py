"""Wheels. Each is a right-hand wheel centred on the origin, with its axle along x."""

from dataclasses import dataclass

import numpy as np

from modeling import Node

from . import finishes as finish
from .body import TYRE_WIDTH
from .finishes import RUBBER, Finish, Part
from .surfaces import disc, face, loft, solid, turned

RADIUS = 0.39
FACE = TYRE_WIDTH / 2
AXLE = (1, 0, 0)
ORIGIN = (0, 0, 0)
SIDES = 24

TREAD = Finish(RUBBER, "#1f2127")
SIDEWALL = Finish(RUBBER, "#2b2e36")
WELL = Finish(RUBBER, "#0b0c10")
BRAKE_DISC = Finish(RUBBER, "#565c68")


@dataclass(frozen=True)
class Wheel:
    spokes: int
    width: tuple = (0.03, 0.024)  # half the width of a spoke at the hub and at the rim
    #: Each spoke is a bunch of arms, given by their angles at the hub and at the rim.
    arms: tuple = ((0, 0),)
    rim_radius: float = 0.29
    lip: float = 0.02  # the width of the rim's edge
    dish: float = 0.0  # how deep the spokes sit in the rim
    concave: float = 0.03  # how much deeper the hub sits
    hub: float = 0.065
    cap: str = "#20232c"
    stripe: str = None  # a coloured ring on the tyre


#: The designs that tuning offers, by the end of their variant ids.
TUNING_WHEELS = {
    "sport": Wheel(5, (0.014, 0.013), ((-0.3, -0.14), (0.3, 0.14)), 0.305, cap="#f02a22"),
    "rally": Wheel(8, (0.026, 0.052), rim_radius=0.27, concave=-0.01, hub=0.15, stripe="#fafaf5"),
    "dish": Wheel(4, (0.04, 0.034), lip=0.05, dish=0.05, concave=0, rim_radius=0.3),
    "mesh": Wheel(8, (0.008, 0.008), ((-0.35, 0.3), (0.35, -0.3)), 0.305, 0.03, cap="#f2b632"),
    "turbine": Wheel(12, (0.012, 0.022), ((0, 0.55),), 0.315, stripe="#2ee0ff"),
    "blade": Wheel(3, (0.03, 0.05), ((-0.3, 0.25), (0.4, 0.85)), 0.32, stripe="#ff3b30"),
}


def _spoke(wheel, angle, arm):
    rows = []
    outer_x = FACE - wheel.dish
    ends = (
        (wheel.hub * 0.6, outer_x - wheel.concave),
        (wheel.rim_radius - wheel.lip * 0.9, outer_x),
    )
    for (radius, x), twist, width in zip(ends, arm, wheel.width):
        centre = radius * np.array([0, np.cos(angle + twist), np.sin(angle + twist)])
        heading = angle + np.mean(arm)
        across = np.array([0, -np.sin(heading), np.cos(heading)])
        section = (
            (-width - 0.006, -0.03),
            (-width * 0.8, 0),
            (width * 0.8, 0),
            (width + 0.006, -0.03),
        )
        rows.append([centre + across * side + (x + depth, 0, 0) for side, depth in section])
    return loft(rows, facing=AXLE, sharp_columns=(1, 2))


def wheel_mesh(wheel):
    part = Part()
    rim, back = wheel.rim_radius, FACE - 0.095

    def ring(profile, look, sides=SIDES, sharp=()):
        part.add(turned(profile, ORIGIN, AXLE, sides, sharp), look)

    ring([(RADIUS - 0.02, -FACE), (RADIUS, -FACE + 0.04), (RADIUS, FACE - 0.045)], TREAD)
    ring([(RADIUS, FACE - 0.045), (RADIUS - 0.028, FACE), (rim, FACE)], SIDEWALL)
    part.add(disc((-FACE, 0, 0), (-1, 0, 0), RADIUS - 0.02, SIDES), WELL)
    if wheel.stripe:
        middle = (rim + RADIUS - 0.028) / 2
        band = [(middle + 0.009, FACE + 0.004), (middle - 0.009, FACE + 0.004)]
        ring(band, Finish(RUBBER, wheel.stripe))

    inner = rim - wheel.lip
    ring([(rim + 0.004, FACE + 0.008), (inner, FACE + 0.006 - wheel.dish)], finish.RIM)
    ring([(inner, FACE + 0.006 - wheel.dish), (inner - 0.01, back)], finish.RIM_SHADOW)
    part.add(disc((back, 0, 0), AXLE, rim, 10), WELL)
    part.add(disc((back + 0.006, 0, 0), AXLE, rim * 0.72, 14), BRAKE_DISC)

    for index in range(wheel.spokes):
        for arm in wheel.arms:
            angle = np.pi / 2 + 2 * np.pi * index / wheel.spokes
            part.add(_spoke(wheel, angle, arm), finish.RIM)

    hub_x = FACE - wheel.dish - wheel.concave + 0.012
    ring([(wheel.hub, hub_x - 0.03), (wheel.hub * 0.85, hub_x), (0, hub_x + 0.004)], finish.RIM, 12)
    part.add(disc((hub_x + 0.008, 0, 0), AXLE, 0.034, 8), Finish(RUBBER, wheel.cap))
    return part.mesh()


def caliper_mesh(look):
    """The brake caliper of a right-hand wheel, which sits behind the spokes."""
    part = Part()
    x = FACE - 0.09
    section = ((0.15, x), (0.15, x + 0.022), (0.235, x + 0.022), (0.235, x))
    rings = [
        [(depth, radius * np.cos(angle), radius * np.sin(angle)) for radius, depth in section]
        for angle in np.radians((135, 165, 195))
    ]
    part.add(solid(rings), look)
    return part.mesh()


def traffic_wheel_mesh(radius):
    """A cheap wheel in a single material."""
    part = Part()
    rim = radius * 0.66
    tyre = [(radius, -FACE), (radius, FACE - 0.04), (radius - 0.035, FACE), (rim, FACE)]
    part.add(turned(tyre, ORIGIN, AXLE, 14), finish.trim("#1b1d23"))
    part.add(disc((-FACE, 0, 0), (-1, 0, 0), radius, 7), finish.VOID)
    part.add(turned([(rim, FACE), (0, FACE + 0.012)], ORIGIN, AXLE, 14), finish.STEEL)
    for angle in np.linspace(0, 2 * np.pi, 5, endpoint=False):
        corners = ((0.34, 0), (0.8, -0.36), (0.86, 0), (0.8, 0.36))
        hole = [
            (FACE + 0.013, rim * out * np.cos(angle + turn), rim * out * np.sin(angle + turn))
            for out, turn in corners
        ]
        part.add(face(hole, AXLE), finish.BLACK)
    return part.mesh()


def wheel_library(cars):
    designs = {f"stock_{car.id}": car.wheel for car in cars} | TUNING_WHEELS
    return [Node(f"wheels_{name}", wheel_mesh(wheel)) for name, wheel in designs.items()]
