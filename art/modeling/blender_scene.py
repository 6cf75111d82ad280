"""Runs inside Blender: builds the nodes that export.py hands over and exports them."""

import pickle
import sys
from functools import cache
from pathlib import Path

import bpy
import numpy as np
from mathutils import Matrix

sys.dont_write_bytecode = True
sys.path[0:0] = [str(Path(__file__).resolve().parents[1])]

from modeling import rotation_matrix  # noqa: E402

#: The game's (x, y, z) is Blender's (-x, -z, y). This mirrors, so corners change their order.
TO_BLENDER = np.array([[-1, 0, 0], [0, 0, -1], [0, 1, 0]])


@cache
def blender_material(name):
    return bpy.data.materials.new(name)


@cache
def blender_mesh(mesh):
    mesh = mesh.transformed(TO_BLENDER)
    attributes = [mesh.positions, mesh.normals, np.clip(mesh.colors, 0, 1)]
    corners = np.concatenate(attributes, axis=-1).reshape(-1, 10)
    vertices, indices = np.unique(corners.round(5) + 0.0, axis=0, return_inverse=True)

    data = bpy.data.meshes.new("Mesh")
    data.from_pydata(vertices[:, :3].tolist(), [], indices.reshape(-1, 3).tolist())

    names = sorted({material.name for material in mesh.materials})
    for name in names:
        data.materials.append(blender_material(name))
    data.polygons.foreach_set("material_index", [names.index(m.name) for m in mesh.materials])

    data.polygons.foreach_set("use_smooth", [True] * len(mesh))
    data.use_auto_smooth = True
    data.normals_split_custom_set_from_vertices(vertices[:, 3:6].tolist())

    # The exporter of Blender 3.4 shuffles colours that are stored on corners.
    colors = data.color_attributes.new("Color", "FLOAT_COLOR", "POINT")
    colors.data.foreach_set("color", vertices[:, 6:].ravel())
    data.color_attributes.active_color = colors
    data.color_attributes.render_color_index = 0
    return data


def local_matrix(node):
    matrix = np.eye(4)
    matrix[:3, :3] = TO_BLENDER @ (rotation_matrix(*node.rotation) * node.scale) @ TO_BLENDER.T
    matrix[:3, 3] = TO_BLENDER @ node.position
    return Matrix(matrix.tolist())


def build_scene(nodes):
    bpy.ops.wm.read_factory_settings(use_empty=True)

    objects = {}
    for index, node in enumerate(nodes):
        # The exporter sorts siblings by name, so padded numbers keep their order.
        data = blender_mesh(node.mesh) if node.mesh else None
        objects[node] = bpy.data.objects.new(f"{index:06}", data)
        objects[node].matrix_basis = local_matrix(node)
        bpy.context.scene.collection.objects.link(objects[node])

    for node in nodes:
        for child in node.children:
            objects[child].parent = objects[node]


def main():
    job, exported = sys.argv[-2:]
    build_scene(pickle.loads(Path(job).read_bytes()))
    bpy.ops.export_scene.gltf(
        filepath=exported,
        export_format="GLB",
        export_colors=True,
        export_texcoords=False,
        export_animations=False,
    )


main()
