"""Reads and writes binary glTF, and packs the vertices that Blender writes as floats.

A normal becomes three signed bytes (the glTF extension KHR_mesh_quantization) and a colour four
unsigned ones: a step of 1/127 in a normal and of 1/255 in a colour are below what the screen
shows, and together they halve a model. Positions and indices stay as they are. Packing a packed
file changes nothing, so models already in assets/ are packed where they lie:

    python3 art/modeling/glb.py assets/models/*/*.glb

This file needs nothing but Python, so that it runs without Blender.
"""

import json
import math
import struct
import sys
from array import array
from pathlib import Path

GLB_HEADER = struct.Struct("<4sIII4s")
CHUNK_HEADER = struct.Struct("<I4s")

FLOAT, BYTE, UNSIGNED_BYTE = 5126, 5120, 5121
QUANTIZATION = "KHR_mesh_quantization"
BYTE_MAX, UNSIGNED_BYTE_MAX = 127, 255
COMPONENTS = {"VEC3": 3, "VEC4": 4}
#: A vertex attribute starts on a multiple of four bytes.
ALIGNMENT = 4


def read_glb(path):
    """The file's JSON document, and the binary chunk after it."""
    data = Path(path).read_bytes()
    end = GLB_HEADER.size + GLB_HEADER.unpack_from(data)[3]
    binary = data[end:]
    if binary:
        length, _ = CHUNK_HEADER.unpack_from(binary)
        binary = binary[CHUNK_HEADER.size : CHUNK_HEADER.size + length]
    return json.loads(data[GLB_HEADER.size : end]), binary


def write_glb(path, document, buffer):
    text = json.dumps(document, separators=(",", ":")).encode()
    text += b" " * (-len(text) % ALIGNMENT)
    buffer += b"\0" * (-len(buffer) % ALIGNMENT)
    size = GLB_HEADER.size + len(text) + CHUNK_HEADER.size + len(buffer)

    path = Path(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(
        GLB_HEADER.pack(b"glTF", 2, size, len(text), b"JSON")
        + text
        + CHUNK_HEADER.pack(len(buffer), b"BIN\0")
        + buffer
    )


def pack_vertices(document, buffer):
    """The document and its buffer with every normal and colour that is still a float packed."""
    packers = {}
    for mesh in document.get("meshes", []):
        for primitive in mesh["primitives"]:
            attributes = primitive["attributes"]
            if "NORMAL" in attributes:
                packers[attributes["NORMAL"]] = _pack_normals
            if "COLOR_0" in attributes:
                packers[attributes["COLOR_0"]] = _pack_colors

    views = document.get("bufferViews", [])
    packed = {}
    for index, packer in packers.items():
        accessor = document["accessors"][index]
        if accessor["componentType"] == FLOAT:
            view = views[accessor["bufferView"]]
            _check_alone(document, accessor, view)
            start = view.get("byteOffset", 0)
            floats = array("f", buffer[start : start + view["byteLength"]])
            if sys.byteorder != "little":
                floats.byteswap()
            packed[accessor["bufferView"]] = packer(accessor, view, floats)

    if not packed:
        return document, buffer

    if any(document["accessors"][index]["componentType"] == BYTE for index in packers):
        for key in ("extensionsUsed", "extensionsRequired"):
            document[key] = sorted(set(document.get(key, [])) | {QUANTIZATION})

    return document, _lay_out(document, buffer, packed)


def _check_alone(document, accessor, view):
    view_index = accessor["bufferView"]
    sharers = [other for other in document["accessors"] if other.get("bufferView") == view_index]
    if len(sharers) > 1 or accessor.get("byteOffset", 0) or "byteStride" in view:
        raise ValueError("a normal or a colour shares its buffer view; it cannot be packed")


def _pack_normals(accessor, view, floats):
    """Three signed bytes and one of padding for each normal."""
    packed = bytearray()
    for start in range(0, len(floats), 3):
        packed += bytes(
            _to_integer(component, -1, BYTE_MAX) & 0xFF for component in floats[start : start + 3]
        )
        packed.append(0)

    accessor.update(componentType=BYTE, normalized=True)
    view["byteStride"] = ALIGNMENT
    return bytes(packed)


def _pack_colors(accessor, view, floats):
    """Four unsigned bytes for each colour; one that has no opacity is opaque."""
    components = COMPONENTS[accessor["type"]]
    packed = bytearray()
    for start in range(0, len(floats), components):
        rgba = [*floats[start : start + components], 1][:4]
        packed += bytes(_to_integer(channel, 0, UNSIGNED_BYTE_MAX) for channel in rgba)

    accessor.update(componentType=UNSIGNED_BYTE, normalized=True, type="VEC4")
    return bytes(packed)


def _to_integer(value, lowest, scale):
    return math.floor(min(max(value, lowest), 1) * scale + 0.5)


def _lay_out(document, buffer, packed):
    """A new buffer with each view in its old order, packed or not, on aligned offsets."""
    laid_out = bytearray()
    for index, view in enumerate(document["bufferViews"]):
        start = view.get("byteOffset", 0)
        data = packed.get(index, buffer[start : start + view["byteLength"]])
        laid_out += b"\0" * (-len(laid_out) % ALIGNMENT)
        view.update(byteOffset=len(laid_out), byteLength=len(data))
        laid_out += data

    if len(document["buffers"]) != 1:
        raise ValueError("a binary glTF file has one buffer")
    document["buffers"][0]["byteLength"] = len(laid_out)
    return bytes(laid_out)


def main(paths):
    for path in paths:
        before = Path(path).stat().st_size
        write_glb(path, *pack_vertices(*read_glb(path)))
        print(f"{path}: {before} -> {Path(path).stat().st_size} bytes")


if __name__ == "__main__":
    main(sys.argv[1:])
