"""The portrait of each car and the icon of each tuning part, rendered from the models."""

from dataclasses import replace

import numpy as np

from modeling import ASSETS, Material, loft, merge, rgba, smoothstep

from .assembly import player_car, recoloured
from .finishes import PAINT
from .player_cars import BANDIT, KITSUNE
from .rasteriser import Camera, render, save_png
from .tuning import PART_SLOTS
from .wheels import TUNING_WHEELS, wheel_mesh

PORTRAIT_SIZE = (640, 400)
ICON_SIZE = 256
SHADOW = Material("shadow", blend=True)

#: Parts are shown on a plain, pale car, so that the eye goes to the part.
MANNEQUIN = replace(
    KITSUNE,
    paint="#c3cde2",
    cabin=replace(KITSUNE.cabin, roof_finish=PAINT),
    stock={"exhaust": KITSUNE.stock["exhaust"]},
)
PART_PAINT = "#ff8a1e"
DECAL_PAINT = "#0b7f86"
NEON_PAINT = "#39415c"

#: By slot, or by variant where the slot's view does not suit it.
ICON_CAMERAS = {
    "spoiler": Camera((0, 0.98, -2.0), 148, 19, 2.4),
    "hood": Camera((0, 0.85, 1.4), 30, 32, 1.9),
    "roof_scoop": Camera((0, 1.33, -0.35), 38, 24, 1.35),
    "front_bumper": Camera((0.05, 0.5, 1.9), 24, 14, 2.2),
    "rear_bumper": Camera((0.05, 0.55, -1.9), 156, 10, 2.3),
    "exhaust": Camera((0.48, 0.42, -2.2), 140, 10, 0.85),
    "exhaust_stacks": Camera((0.45, 0.62, -2.35), 135, 10, 1.15),
    "decals": Camera((0, 0.5, 0.15), 38, 38, 4.4),
    "neon": Camera((0, 0.3, 0.3), 32, 22, 4.5),
}


def dressed(nodes, wheel, keys=None):
    """One mesh of a car on its wheels, with the given variant of some slots and the rest stock."""
    meshes = []
    for node in nodes:
        if node.name in PART_SLOTS:
            chosen = f"{node.name}_{(keys or {}).get(node.name, 'stock')}"
            meshes += [child.mesh for child in node.children if child.name == chosen]
        elif node.name.startswith("Wheel"):
            meshes.append(wheel.rotated(yaw=180 * (node.position[0] < 0)).moved(*node.position))
        else:
            meshes.append(node.mesh.moved(*node.position))
    return merge(mesh for mesh in meshes if mesh)


def contact_shadow(body):
    angles = np.linspace(0, 2 * np.pi, 32, endpoint=False)
    around = np.c_[np.cos(angles), np.zeros(32), np.sin(angles)]
    boxy = np.sign(around) * np.abs(around) ** 0.4
    half_size = np.array([body.half_width, 0, (body.nose.y - body.tail.y) / 2])
    middle = (0, 0, (body.nose.y + body.tail.y) / 2)
    fade = ((0, 0, 0.65), (1, -0.15, 0.6), (1, 0.05, 0.3), (1, 0.18, 0.08), (1, 0.3, 0))
    rows = [boxy * (half_size + out) * share + middle for share, out, _ in fade]
    colors = np.array([[rgba("#0a0d20") * (1, 1, 1, opacity)] for *_, opacity in fade])
    return loft(rows, colors, SHADOW, closed=True)


def _framed(mesh, camera, width, height, fill):
    """The camera moved and zoomed until the mesh fills that share of the picture."""
    pixels = camera.project(mesh.positions, width, height).reshape(-1, 3)[:, :2]
    low, high = pixels.min(axis=0), pixels.max(axis=0)
    back = camera.direction()
    right = np.cross(back, (0, 1, 0)) / np.hypot(back[0], back[2])
    dx, dy = ((low + high) / 2 - (width / 2, height / 2)) * camera.span / width
    return replace(
        camera,
        target=camera.target + right * dx - np.cross(right, back) * dy,
        span=camera.span * np.max((high - low) / (width, height)) / fill,
    )


def save_portrait(car, nodes):
    mesh = dressed(nodes, wheel_mesh(car.wheel)) + contact_shadow(car.body)
    camera = _framed(mesh, Camera((0, 0.6, 0), 40, 14, 5), *PORTRAIT_SIZE, fill=0.99)
    save_png(render(mesh, camera, *PORTRAIT_SIZE), ASSETS / "images" / "cars" / f"{car.id}.png")


def _save_icon(name, mesh, camera, is_close_up=False):
    image = render(mesh, camera, ICON_SIZE, ICON_SIZE)
    if is_close_up:
        # The rest of the car fades out before it reaches the icon's edge.
        x, y = np.abs(np.meshgrid(*[np.linspace(-1, 1, ICON_SIZE)] * 2))
        image[..., 3] *= smoothstep(1, 0.82, (x**4 + y**4) ** 0.25)
    save_png(image, ASSETS / "images" / "parts" / f"{name}.png")


def save_part_icons():
    for key, wheel in ({"stock": BANDIT.wheel} | TUNING_WHEELS).items():
        _save_icon(f"wheels_{key}", wheel_mesh(wheel), Camera((0.03, 0, 0), 68, 8, 0.88))

    nodes, wheel = player_car(MANNEQUIN), wheel_mesh(MANNEQUIN.wheel)
    whole_car_paints = {"decals": DECAL_PAINT, "neon": NEON_PAINT}
    for slot in (node for node in nodes if node.name in PART_SLOTS):
        for variant in slot.children:
            variant.mesh = variant.mesh and recoloured(variant.mesh, "paint", PART_PAINT)
            mesh = dressed(nodes, wheel, {slot.name: variant.name.removeprefix(f"{slot.name}_")})
            if slot.name in whole_car_paints:
                mesh = recoloured(mesh, "paint", whole_car_paints[slot.name])
            is_close_up = slot.name != "decals"
            camera = ICON_CAMERAS.get(variant.name, ICON_CAMERAS[slot.name])
            _save_icon(variant.name, mesh, camera, is_close_up)
