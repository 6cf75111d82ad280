"""Puts a vehicle's record together into the nodes of its model file."""

from dataclasses import dataclass, field, replace

import numpy as np

from modeling import Material, Node, lathe, merge, rgba

from . import finishes as finish
from .body import Body, Cabin, Shell
from .finishes import Finish, Part
from .tuning import PART_SLOTS
from .wheels import Wheel, caliper_mesh, traffic_wheel_mesh

LAMP_NODES = {
    "LampHead": finish.HEAD_LAMP,
    "LampBrake": finish.BRAKE_LAMP,
    "LampReverse": finish.REVERSE_LAMP,
}
TRAFFIC_LAMP = Material("lamp", emission=0.85)
NO_SHADOW = {"shadow": False}


@dataclass(frozen=True)
class PlayerCar:
    id: str
    paint: str
    body: Body
    cabin: Cabin
    details: tuple
    wheel: Wheel
    #: The factory look of the slots in which the car has one.
    stock: dict = field(default_factory=dict)
    mirrors: Finish = finish.PAINT
    caliper: Finish = finish.RED
    tunable: bool = True


@dataclass(frozen=True)
class TrafficVehicle:
    id: str
    paint: str
    body: Body
    cabin: Cabin
    details: tuple


def recoloured(mesh, name, color):
    """The mesh with another colour in the material of that name."""
    changed = {
        each: replace(each, color=color) for each in set(mesh.materials) if each.name == name
    }
    return replace(mesh, materials=np.array([changed.get(each, each) for each in mesh.materials]))


def _only(mesh, look):
    return mesh.where(mesh.materials == look.material)


def _without_lamps(mesh):
    return mesh.where([not each.name.startswith("lamp") for each in mesh.materials])


def _bodywork(vehicle, shell, mirrors):
    part = Part()
    shell.build(part)
    shell.add_mirrors(part, mirrors)
    for detail in vehicle.details:
        detail(shell, part)
    return recoloured(part.mesh(), "paint", vehicle.paint)


def _wheel_places(body):
    """The name, centre and side (1 is right) of each wheel."""
    return [
        (axle + side, (sign * body.track / 2, body.wheel_radius, y), sign)
        for axle, y in zip("FR", body.axles)
        for side, sign in (("L", -1), ("R", 1))
    ]


def _lamp_nodes(bodywork):
    lamps = {name: _only(bodywork, look) for name, look in LAMP_NODES.items()}
    indicators = _only(bodywork, finish.INDICATOR)
    for side, sign in (("Left", -1), ("Right", 1)):
        material = replace(finish.INDICATOR.material, name=f"lamp_indicator_{side.lower()}")
        on_side = indicators.where(indicators.centers()[:, 0] * sign > 0)
        lamps[f"LampIndicator{side}"] = on_side.made_of(material)
    return [Node(name, mesh, extras=NO_SHADOW) for name, mesh in lamps.items()]


def _variant_node(car, shell, slot, key, detail):
    part = Part()
    if detail:
        detail(shell, part)
    mesh = part.mesh()

    node = Node(f"{slot}_{key}", mesh and recoloured(mesh, "paint", car.paint))
    if slot in ("decals", "neon"):
        node.extras = NO_SHADOW
    for number, ((x, y, z), pitch) in enumerate(part.tips, 1):
        node.add(Node(f"{node.name}_tip{number}", position=(x, z, y), rotation=(pitch, 0, 0)))
    return node


def player_car(car):
    shell = Shell(car.body, car.cabin)
    bodywork = _bodywork(car, shell, car.mirrors)
    nodes = [Node("Body", _without_lamps(bodywork)), *_lamp_nodes(bodywork)]

    right_caliper = caliper_mesh(car.caliper)
    calipers = {1: right_caliper, -1: right_caliper.mirrored()}
    for name, centre, side in _wheel_places(car.body):
        nodes.append(Node(f"Wheel{name}", position=centre))
        nodes.append(Node(f"Caliper{name}", calipers[side], position=centre, extras=NO_SHADOW))

    for slot, variants in PART_SLOTS.items():
        looks = {"stock": car.stock.get(slot)}
        if car.tunable:
            looks |= {variant.key: variant.look for variant in variants}
        children = [_variant_node(car, shell, slot, key, look) for key, look in looks.items()]
        nodes.append(Node(slot, children=children))
    return nodes


def _flash(bodywork):
    """Halos over the head lamps and the rear indicators."""
    indicators = _only(bodywork, finish.INDICATOR)
    lamps = (
        (_only(bodywork, finish.HEAD_LAMP), "#fff6d8", 0.5, 1),
        (indicators.where(indicators.centers()[:, 2] < 0), "#ffa51c", 0.3, -1),
    )
    halos = []
    for lamp, color, radius, forward in lamps:
        low, high = lamp.where(lamp.centers()[:, 0] > 0).bounds()
        x, y, _ = (low + high) / 2
        z = (high[2] if forward > 0 else low[2]) + forward * 0.12
        fade = [color + opacity for opacity in ("00", "60", "ff")]
        halo = lathe([(radius, 0), (radius * 0.4, 0), (0, 0)], fade, finish.HALO, sides=10)
        halos.append(halo.rotated(pitch=90).moved(x, y, z).symmetric())
    return merge(halos)


def traffic_vehicle(vehicle):
    shell = Shell(vehicle.body, vehicle.cabin, detailed=False)
    bodywork = _bodywork(vehicle, shell, finish.PLASTIC)
    lamps = merge(
        _only(bodywork, look).painted(rgba(look.material.color)).made_of(TRAFFIC_LAMP)
        for look in (*LAMP_NODES.values(), finish.INDICATOR)
    )
    nodes = [
        Node("Body", _without_lamps(bodywork) + lamps),
        Node("Flash", _flash(bodywork), extras=NO_SHADOW),
    ]

    right_wheel = traffic_wheel_mesh(vehicle.body.wheel_radius)
    wheels = {1: right_wheel, -1: right_wheel.mirrored()}
    for name, centre, side in _wheel_places(vehicle.body):
        nodes.append(Node(f"Wheel{name}", wheels[side], position=centre))
    return nodes
