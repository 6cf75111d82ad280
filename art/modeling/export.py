"""Writes node trees as binary glTF, by way of Blender."""

import pickle
import subprocess
import tempfile
from pathlib import Path

from .color import rgba
from .glb import pack_vertices, read_glb, write_glb

ASSETS = Path(__file__).resolve().parents[2] / "assets"

BLENDER = ("blender", "-b", "--factory-startup", "-noaudio", "-t", "1", "--python-exit-code", "1")
BLENDER_SCRIPT = Path(__file__).with_name("blender_scene.py")
TRANSFORM_DECIMALS = {"translation": 4, "rotation": 5, "scale": 3}


def export_glb(roots, path):
    """Saves the nodes, with all below them, as the top level of a .glb file."""
    nodes = [node for root in roots for node in root.walk()]
    with tempfile.TemporaryDirectory() as folder:
        job, exported = Path(folder, "nodes.pickle"), Path(folder, "model.glb")
        job.write_bytes(pickle.dumps(nodes))
        _run_blender(job, exported)
        document, buffer = read_glb(exported)

    _describe_nodes(document, nodes)
    _describe_materials(document, nodes)
    write_glb(path, *pack_vertices(document, buffer))


def _run_blender(job, exported):
    command = [*BLENDER, "-P", BLENDER_SCRIPT, "--", job, exported]
    result = subprocess.run(command, capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError(f"Blender failed:\n{result.stdout}{result.stderr}")


def _describe_nodes(document, nodes):
    """Blender wants unique names, so its objects are numbered and get their names back here."""
    for entry in document["nodes"]:
        node = nodes[int(entry["name"])]
        entry["name"] = node.name
        if node.extras:
            entry["extras"] = node.extras
        for key in entry.keys() & TRANSFORM_DECIMALS.keys():
            entry[key] = [round(value, TRANSFORM_DECIMALS[key]) for value in entry[key]]


def _describe_materials(document, nodes):
    materials = {}
    for mesh in {node.mesh for node in nodes if node.mesh}:
        for material in set(mesh.materials):
            if materials.setdefault(material.name, material) != material:
                raise ValueError(f"two different materials are named {material.name}")

    document["materials"] = [
        _material_entry(materials[entry["name"]]) for entry in document["materials"]
    ]


def _material_entry(material):
    extras = {"gloss": material.gloss, "emission": material.emission}
    if material.additive:
        extras["additive"] = True
    if not material.fog:
        extras["fog"] = False

    return {
        "name": material.name,
        "pbrMetallicRoughness": {
            "baseColorFactor": rgba(material.color).round(5).tolist(),
            "metallicFactor": 0,
        },
        "alphaMode": "BLEND" if material.blend or material.additive else "OPAQUE",
        "doubleSided": material.double_sided,
        "extras": extras,
    }
