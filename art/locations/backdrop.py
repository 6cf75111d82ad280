"""The far distance: a ring of mountains, skylines and clouds that travels with the camera.

It is unlit, so its shading is painted in. The eye is at the origin; a bearing is in degrees to
the right of +z, and the chase camera sees about 22 of them to either side and 12 upward.
"""

from dataclasses import replace

import numpy as np

from modeling import Material, Node, disc, loft, merge, mix, normalized, smoothstep

PAINTED = Material("Backdrop", emission=1.0, fog=False)
LIGHT = normalized((-0.75, 0.55, -0.35))
SKY_DISTANCE = 385.0

#: Bearings for what stands beside and behind the road, which only close-up cameras see.
AROUND = tuple(range(55, 306, 25))


class Backdrop:
    def __init__(self, sky):
        self.sky = sky
        self.random = np.random.default_rng(7)
        self._meshes = []

    def add(self, mesh, bearing, distance, y=0.0, haze=0.0, mist=14.0):
        """Adds a mesh that faces -z, paled by `haze` and lost in the horizon below `mist` m."""
        mesh = mesh.moved(y=y, z=distance).rotated(yaw=bearing)
        clearness = (1 - haze) * smoothstep(0, mist, mesh.positions[..., 1])
        self._meshes.append(mesh.painted(mix(self.sky.horizon, mesh.colors, clearness)))

    def mountain(self, radius, height, colors, snow=None, snow_line=0.62, steepness=1.2):
        """A faceted peak; `colors` and `snow` are each a (shadow, sunlit) pair."""
        levels = np.array([0, 0.16, 0.36, 0.56, 0.76, 1])[:, np.newaxis]
        sides = 13
        angles = (
            (np.arange(sides) - 0.5 * np.arange(len(levels))[:, np.newaxis]) * 2 * np.pi / sides
        )
        radii = radius * (1 - levels) ** steepness * self.random.uniform(0.8, 1.2, angles.shape)
        jitter = np.where(levels < 1, self.random.uniform(0.86, 1.14, angles.shape), 1)
        rows = [radii * np.sin(angles), height * levels * jitter, radii * np.cos(angles) * 0.4]
        peak = loft(np.stack(rows, axis=-1), "#ffffff", closed=True)

        if snow is None:
            return sunlit(peak, *colors)
        capped = peak.centers()[:, 1] > height * snow_line
        return sunlit(peak.where(~capped), *colors) + sunlit(peak.where(capped), *snow)

    def hill(self, radius, height, colors):
        return self.mountain(radius, height, colors, steepness=0.55)

    def clouds(self, places, shadow="#c4e0ff", light="#ffffff"):
        """A cloud at each (bearing, height, size), and a few more round the back."""
        behind = [(bearing, self.random.uniform(45, 80), 9) for bearing in AROUND[::2]]
        puffs = ((-1.7, 0.55), (-0.8, 0.9), (0.35, 1.15), (1.45, 0.72), (2.15, 0.42))
        for bearing, height, size in [*places, *behind]:
            cloud = merge(_puff(radius).moved(x, 0, -0.02 * x) for x, radius in puffs)
            cloud = cloud.graded(shadow, light).scaled(
                (size * self.random.choice((-1, 1)), size, 1)
            )
            self.add(cloud, bearing, SKY_DISTANCE - 5, height)

    def sun(self, bearing, height, radius, color, halo):
        glow = disc(radius * 1.3, halo, sides=28).moved(z=3)
        self.add(glow + disc(radius, color, sides=28), bearing, SKY_DISTANCE + 3, height)

    def node(self):
        mesh = merge(self._meshes).made_of(PAINTED)
        mesh = mesh.where((mesh.face_vectors() * mesh.centers()).sum(axis=1) < 0)

        # Unlit vertices need no normals of their own, and with one for all more are shared.
        mesh = replace(mesh, normals=np.broadcast_to((0.0, 1.0, 0.0), mesh.normals.shape))
        return Node("Backdrop", mesh, extras={"shadow": False})


def sunlit(mesh, shadow, light):
    """Paints each face between two colours by how squarely the sun meets it."""
    return mesh.painted(mix(shadow, light, smoothstep(0.25, 0.85, mesh.normals @ LIGHT)))


def _puff(radius):
    """A round of cloud with a flat underside."""
    puff = disc(radius, "#ffffff", sides=16).moved(y=radius * 0.35)
    return puff.warped(lambda points: np.maximum(points * (1, 0.8, 1), (-np.inf, 0, -np.inf)))
