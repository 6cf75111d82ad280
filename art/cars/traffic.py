"""The vehicles that share the road with the player."""

from dataclasses import replace

from . import accessories
from .assembly import TrafficVehicle
from .body import HIGHLIGHT, Body, Cabin, End
from .details import (
    bumper_bar,
    door,
    grille,
    group,
    inset,
    lamp,
    mark,
    number_plate,
    sill,
    valance,
)
from .finishes import (
    BLACK,
    BRAKE_LAMP,
    CHROME,
    GRAPHITE,
    HEAD_LAMP,
    INDICATOR,
    PAINT,
    PLASTIC,
    STEEL,
    WHITE,
)
from .outlines import centred, rectangle
from .surfaces import FRONT, REAR, SIDE


def _face(low, high, inner, outer):
    """Head lamps between two heights, with a grille between them and an intake below."""
    return group(
        lamp(
            FRONT,
            [(inner, low), (outer, low + 0.01), (outer, high), (inner + 0.03, high - 0.02)],
            HEAD_LAMP,
        ),
        grille(
            FRONT, centred((inner - 0.1, low - 0.02), (inner - 0.05, high - 0.02)), 2, bar=STEEL
        ),
        mark(FRONT, centred((0.55, low - 0.3), (0.48, low - 0.17)), BLACK),
    )


def _tail(left, right, low, high, plate_height):
    """Tail lamps with indicators along their foot, and a number plate."""
    return group(
        lamp(REAR, rectangle(left, right, low, high), BRAKE_LAMP, 0.015),
        inset(REAR, rectangle(left + 0.01, right - 0.01, low + 0.005, low + 0.05), INDICATOR),
        number_plate(plate_height),
    )


SEDAN = TrafficVehicle(
    id="sedan",
    paint="#e8ecf4",
    body=Body(
        nose=End(2.12, 0.22, ((0.2, 0.04), (0.5, 0), (0.85, 0.1)), edge=0.08),
        tail=End(-2.2, 0.14, ((0.25, 0.06), (0.55, 0), (1.0, 0.07)), edge=0.06),
        half_width=0.89,
        track=1.52,
        wheel_radius=0.35,
        belt=((-2.2, 0.96), (-1.3, 0.98), (1.2, 0.91), (2.12, 0.78)),
        crown=((-2.2, 0.02), (1.0, 0.06), (2.12, 0.04)),
        flare=0.03,
    ),
    cabin=Cabin((-1.6, 1.0, 0.76), (-0.95, 0.25, 0.61), 1.47, (0.9, 0.93), pillars=(-0.32,)),
    details=(
        _face(0.59, 0.72, 0.44, 0.75),
        _tail(0.38, 0.78, 0.72, 0.88, 0.76),
        valance(0.44),
        sill(),
        door(0.72, -0.28),
    ),
)

TAXI = replace(
    SEDAN,
    id="taxi",
    paint="#ffc81e",
    details=(
        *SEDAN.details,
        accessories.TAXI_SIGN,
        accessories.TAXI_CHEQUERS,
    ),
)

COMPACT = TrafficVehicle(
    id="compact",
    paint="#58c83c",
    body=Body(
        nose=End(1.8, 0.26, ((0.2, 0.04), (0.45, 0), (0.85, 0.14)), edge=0.1),
        tail=End(-1.72, 0.14, ((0.25, 0.05), (0.5, 0), (1.0, 0.06)), edge=0.07),
        half_width=0.84,
        wheelbase=2.36,
        track=1.42,
        wheel_radius=0.33,
        belt=((-1.72, 1.0), (0.9, 0.93), (1.8, 0.77)),
        crown=((-1.72, 0.02), (1.0, 0.07), (1.8, 0.04)),
        flare=0.03,
        shoulder=1.2,
    ),
    cabin=Cabin((-1.6, 1.14, 0.72), (-1.3, 0.25, 0.59), 1.55, (0.85, 0.88), 0.1, (-0.4,)),
    details=(
        _face(0.57, 0.72, 0.42, 0.68),
        _tail(0.54, 0.72, 0.66, 0.92, 0.68),
        valance(0.48),
        sill(),
        door(0.7, -0.38),
    ),
)

SUV = TrafficVehicle(
    id="suv",
    paint="#2f6fe0",
    body=Body(
        nose=End(2.12, 0.14, ((0.3, 0.06), (0.6, 0), (1.05, 0.06))),
        tail=End(-2.14, 0.08, ((0.3, 0.04), (0.6, 0), (1.15, 0.03)), edge=0.05),
        half_width=0.93,
        track=1.62,
        belt=((-2.14, 1.15), (1.2, 1.11), (2.12, 1.0)),
        crown=((-2.14, 0.01), (1.0, 0.06), (2.12, 0.04)),
        floor=0.29,
        shoulder=0.7,
        flare=0.03,
        arch_finish=PLASTIC,
        arch_width=0.08,
    ),
    cabin=Cabin(
        (-2.06, 0.98, 0.81),
        (-1.86, 0.4, 0.69),
        1.78,
        (0.94, 0.94),
        0,
        (-0.3, -1.2),
        sweep=(0.07, 0.2),
    ),
    details=(
        _face(0.77, 0.92, 0.5, 0.8),
        _tail(0.66, 0.83, 0.76, 1.06, 0.5),
        valance(0.62, 0.85),
        sill(0.13),
        door(0.76, -0.26),
        accessories.roof_rails(0.55, -1.6, 0.05),
        accessories.SPARE_WHEEL,
    ),
)

VAN = TrafficVehicle(
    id="van",
    paint="#ff8a2a",
    body=Body(
        nose=End(2.25, 0.18, ((0.25, 0.03), (0.55, 0), (1.05, 0.13)), edge=0.08),
        tail=End(-2.4, 0.04, ((0.25, 0.01), (1.2, 0)), edge=0.04, taper=0.02),
        half_width=0.95,
        wheelbase=3.0,
        track=1.62,
        wheel_radius=0.37,
        belt=((-2.4, 1.2), (1.3, 1.18), (2.25, 0.98)),
        crown=((-2.4, 0.01), (1.5, 0.04), (2.25, 0.04)),
        floor=0.25,
        shoulder=0.5,
        flare=0.02,
        scallop=0.015,
    ),
    cabin=Cabin(
        (-2.37, 1.66, 0.88),
        (-2.28, 0.95, 0.77),
        2.1,
        (0.26, 0.2),
        sweep=(0.03, 0.2),
        rear_window=(0.25, 0.8),
    ),
    details=(
        _face(0.74, 0.92, 0.52, 0.8),
        _tail(0.73, 0.87, 0.7, 1.1, 0.7),
        mark(REAR, rectangle(-1, 0.012, 0.8, 1.3), BLACK),
        mark(REAR, rectangle(-1, 0.04, 1.2, 2.0), PAINT, HIGHLIGHT + 1, on_cabin=True),
        mark(SIDE, [(-2.2, 1.45), (0.2, 1.45), (0, 1.62), (-2.2, 1.62)], WHITE, on_cabin=True),
        mark(SIDE, [(-2.2, 1.68), (-0.6, 1.68), (-0.7, 1.76), (-2.2, 1.76)], WHITE, on_cabin=True),
        bumper_bar("tail", 0.44, PLASTIC, 0.2),
        sill(0.14),
        door(1.05, 0.35),
    ),
)

TRUCK = TrafficVehicle(
    id="truck",
    paint="#e23a30",
    body=Body(
        nose=End(2.55, 0.1, ((0.3, 0.02), (0.6, 0), (1.25, 0.05)), taper=0.03),
        tail=End(-2.7, 0.01, ((0.3, 0), (1.0, 0)), edge=0.03, taper=0),
        half_width=0.98,
        wheelbase=3.3,
        track=1.7,
        wheel_radius=0.42,
        belt=((-2.7, 1.0), (0.4, 1.0), (0.9, 1.28), (2.55, 1.24)),
        crown=((-2.7, 0), (2.55, 0.02)),
        floor=0.34,
        shoulder=0.5,
        flare=0.01,
        scallop=0,
        arch_finish=PLASTIC,
    ),
    cabin=Cabin(
        (0.85, 2.44, 0.9),
        (0.88, 2.15, 0.8),
        2.15,
        (0.8, 0.8),
        sweep=(0.01, 0.1),
        rear_window=None,
        arch=0.01,
    ),
    details=(
        _face(0.8, 1.0, 0.56, 0.86),
        _tail(0.58, 0.9, 0.66, 0.84, 0.74),
        bumper_bar("nose", 0.48, STEEL, 0.22),
        bumper_bar("tail", 0.48, GRAPHITE, 0.12),
        sill(0.3),
        accessories.CARGO_BOX,
    ),
)

MINIBUS = TrafficVehicle(
    id="minibus",
    paint="#1fbfb0",
    body=Body(
        nose=End(2.25, 0.22, ((0.25, 0.04), (0.7, 0), (1.2, 0.05)), edge=0.1),
        tail=End(-2.3, 0.12, ((0.25, 0.04), (0.7, 0), (1.2, 0.03)), edge=0.08),
        half_width=0.93,
        wheelbase=2.8,
        track=1.58,
        wheel_radius=0.36,
        belt=((-2.3, 1.2), (2.25, 1.19)),
        crown=((-2.3, 0.01), (2.25, 0.02)),
        floor=0.25,
        shoulder=0.6,
        flare=0.01,
        scallop=0,
    ),
    cabin=Cabin(
        base=(-2.2, 2.1, 0.85),
        roof=(-2.02, 1.75, 0.75),
        height=2.0,
        window_end=(0.97, 0.97),
        pillars=(0.9, 0, -0.9),
        dome=0.13,
        sweep=(0.12, 0.2),
        pillar_finish=WHITE,
        roof_finish=WHITE,
    ),
    details=(
        _face(0.74, 0.93, 0.5, 0.74),
        _tail(0.6, 0.77, 0.66, 0.96, 0.72),
        grille(REAR, rectangle(-0.4, 0.4, 0.88, 1.04), 2, bar=PAINT),
        mark(SIDE, rectangle(-2.1, 2.0, 1.0, 1.05), CHROME),
        bumper_bar("nose", 0.4, WHITE, 0.13),
        bumper_bar("tail", 0.46, WHITE, 0.13),
        accessories.roof_rails(0.58, -1.65, 0.45),
        accessories.LUGGAGE,
    ),
)

TRAFFIC = (SEDAN, TAXI, COMPACT, SUV, VAN, TRUCK, MINIBUS)
