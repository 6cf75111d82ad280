"""The player cars, their tuning parts, the traffic, their pictures and the loot catalogue.

Cars are drawn like a blueprint, in metres with x to the right, y forward and z up, from a point
on the ground midway between the axles; `Part` turns that into the game's space. Only the right
half of anything symmetric is described.
"""

from modeling import ASSETS, export_glb

from . import catalogue, pictures
from .assembly import player_car, traffic_vehicle
from .player_cars import PLAYER_CARS
from .traffic import TRAFFIC
from .wheels import wheel_library


def build(*names):
    """Builds everything, or only the named vehicles and "parts" (wheels, icons and catalogue)."""
    models = ASSETS / "models"

    def is_wanted(name):
        return not names or name in names

    for car in PLAYER_CARS:
        if is_wanted(car.id):
            nodes = player_car(car)
            export_glb(nodes, models / "cars" / f"{car.id}.glb")
            pictures.save_portrait(car, nodes)

    for vehicle in TRAFFIC:
        if is_wanted(vehicle.id):
            export_glb(traffic_vehicle(vehicle), models / "traffic" / f"{vehicle.id}.glb")

    if is_wanted("parts"):
        export_glb(wheel_library(PLAYER_CARS), models / "cars" / "wheels.glb")
        pictures.save_part_icons()
        catalogue.save()
