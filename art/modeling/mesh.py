"""A mesh as a list of coloured triangles. Every operation returns a new mesh."""

from dataclasses import dataclass, replace

import numpy as np

from .color import mix, rgba
from .material import MATTE
from .maths import normalized, rotation_matrix

WELD_DECIMALS = 4
SMALLEST_AREA = 1e-9


@dataclass(frozen=True, eq=False)
class Mesh:
    """Triangle (a, b, c) faces the way that cross(b - a, c - a) points.

    Seen from the front, its corners therefore run clockwise.
    """

    positions: np.ndarray  #: (triangles, 3, xyz)
    normals: np.ndarray  #: (triangles, 3, xyz)
    colors: np.ndarray  #: (triangles, 3, linear rgba)
    materials: np.ndarray  #: (triangles,) of Material

    @staticmethod
    def of(triangles, color="#ffffff", material=MATTE, normals=None):
        """A mesh of the triangles that have an area; flat-shaded unless normals are given."""
        positions = np.asarray(triangles, float).reshape(-1, 3, 3)
        colors = np.broadcast_to(rgba(color), (len(positions), 3, 4))
        mesh = Mesh(positions, normals, colors, np.full(len(positions), material, object))
        if normals is None:
            mesh = mesh.flat()
        return mesh.where(np.linalg.norm(mesh.face_vectors(), axis=1) > SMALLEST_AREA)

    def __len__(self):
        return len(self.positions)

    def __add__(self, other):
        return merge([self, other])

    def face_vectors(self):
        """Each triangle's normal, twice as long as the triangle's area."""
        first, second, third = self.positions.transpose(1, 0, 2)
        return np.cross(second - first, third - first)

    def centers(self):
        return self.positions.mean(axis=1)

    def bounds(self):
        """The lowest and the highest corner of the box around the mesh."""
        return self.positions.min(axis=(0, 1)), self.positions.max(axis=(0, 1))

    def where(self, mask):
        """Only the triangles that `mask` selects."""
        return Mesh(
            self.positions[mask], self.normals[mask], self.colors[mask], self.materials[mask]
        )

    # Placement

    def moved(self, x=0.0, y=0.0, z=0.0):
        return replace(self, positions=self.positions + (x, y, z))

    def rotated(self, pitch=0.0, yaw=0.0, roll=0.0):
        return self.transformed(rotation_matrix(pitch, yaw, roll))

    def scaled(self, factor):
        """Scaled about the origin by one number or by one for each axis."""
        return self.transformed(np.eye(3) * factor)

    def transformed(self, matrix):
        """Mapped by a 3x3 matrix; a mirroring one leaves the outside outside."""
        positions = self.positions @ matrix.T
        normals = normalized(self.normals @ np.linalg.inv(matrix))
        mesh = replace(self, positions=positions, normals=normals)
        return mesh._rewound() if np.linalg.det(matrix) < 0 else mesh

    def mirrored(self):
        """The mirror image, left for right."""
        return self.scaled((-1, 1, 1))

    def symmetric(self):
        """The mesh together with its mirror image."""
        return self + self.mirrored()

    def around(self, count):
        """`count` copies, evenly turned about the y axis."""
        return merge(self.rotated(yaw=360 * index / count) for index in range(count))

    def warped(self, function):
        """Flat-shaded, with the array of corners mapped by `function`."""
        return replace(self, positions=function(self.positions)).flat()

    def lifted(self, distance):
        """Pushed out along its normals, to lie on top of the original."""
        return replace(self, positions=self.positions + self.normals * distance)

    # Facing and shading

    def flipped(self):
        """Turned inside out."""
        return replace(self._rewound(), normals=-self.normals[:, ::-1])

    def facing(self, direction):
        """Flipped if, on the whole, it faces away from `direction`."""
        return self if self.face_vectors().sum(axis=0) @ direction >= 0 else self.flipped()

    def outward(self):
        """Flipped if, on the whole, it faces its own middle."""
        offsets = self.centers() - self.centers().mean(axis=0)
        return self if (offsets * self.face_vectors()).sum() >= 0 else self.flipped()

    def two_sided(self):
        return self + self.flipped()

    def flat(self):
        normals = normalized(self.face_vectors())[:, np.newaxis]
        return replace(self, normals=np.repeat(normals, 3, axis=1))

    def smooth(self, crease=60.0):
        """Normals shared between touching triangles that meet at less than `crease` degrees."""
        faces = np.repeat(normalized(self.face_vectors()), 3, axis=0)
        corners = self.positions.reshape(-1, 3).round(WELD_DECIMALS) + 0.0
        _, vertex_of = np.unique(corners, axis=0, return_inverse=True)
        order = np.argsort(vertex_of.ravel(), kind="stable")
        weighted = faces * self._corner_angles().reshape(-1, 1)

        normals = np.empty_like(faces)
        for group in np.split(order, np.flatnonzero(np.diff(vertex_of.ravel()[order])) + 1):
            alike = faces[group] @ faces[group].T >= np.cos(np.radians(crease))
            normals[group] = alike @ weighted[group]
        return replace(self, normals=normalized(normals).reshape(-1, 3, 3))

    # Colour

    def painted(self, color):
        """Recoloured with one colour, or with an array that broadcasts to `colors`."""
        return replace(self, colors=np.broadcast_to(rgba(color), self.colors.shape))

    def graded(self, low, high, axis=1):
        """Recoloured from `low` at one end of an axis to `high` at the other."""
        along = self.positions[..., axis]
        return self.painted(mix(low, high, (along - along.min()) / np.ptp(along)))

    def made_of(self, material):
        return replace(self, materials=np.full(len(self), material, object))

    def _rewound(self):
        return Mesh(
            self.positions[:, ::-1], self.normals[:, ::-1], self.colors[:, ::-1], self.materials
        )

    def _corner_angles(self):
        ahead = normalized(np.roll(self.positions, -1, axis=1) - self.positions)
        behind = normalized(np.roll(self.positions, 1, axis=1) - self.positions)
        return np.arccos(np.clip((ahead * behind).sum(axis=-1), -1, 1))


def merge(meshes):
    """One mesh holding the triangles of all; empty when there are none."""
    meshes = list(meshes) or [Mesh.of([])]
    return Mesh(
        np.concatenate([mesh.positions for mesh in meshes]),
        np.concatenate([mesh.normals for mesh in meshes]),
        np.concatenate([mesh.colors for mesh in meshes]),
        np.concatenate([mesh.materials for mesh in meshes]),
    )
