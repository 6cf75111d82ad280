"""One road piece: where its props stand, and the nodes that the game reads."""

import numpy as np

from modeling import Node, loft

from .route import BOTH, CHUNK_COUNT, CHUNK_LENGTH, PIECE_LENGTH

SPLINE_SPACING = 25.0
ROAD_COLLIDER_REACH = 5.5
GROUND_COLLIDER_REACH = 40.0
GROUND_COLLIDER_HEIGHT = -0.03
DETAIL_RANGE = 110
SHADOW_REACH = 22.0
WHOLE_PIECE = (0.0, PIECE_LENGTH)

#: Props are sunk this far, so that no corner hangs in the air on a slope.
FOOTING = 0.06


class Piece:
    """Props are modelled facing -z; a yaw of 90 on the right, -90 on the left, faces the road."""

    def __init__(self, index, route, road, terrain):
        self.index = index
        self.route = route
        self.random = np.random.default_rng(index)
        self._road = road
        self._terrain = terrain
        self._props = [[] for _ in range(CHUNK_COUNT)]
        self._distant = [[] for _ in range(CHUNK_COUNT)]
        self._details = [[] for _ in range(CHUNK_COUNT)]
        self._clearings = []

    def ground(self, x, s):
        return self._terrain.height(x, s + self.index * PIECE_LENGTH)

    def pick(self, choices):
        return choices[self.random.integers(len(choices))]

    def place(self, mesh, x, s, yaw=0.0, scale=1.0, y=None, detail=False):
        """Stands a prop on the ground or the water, or at height y.

        A detail casts no shadow and is only drawn from close by.
        """
        if y is None:
            y = max(self.ground(x, s), self._terrain.water.level) - FOOTING

        position = self.route.point(x, s, y)
        rotation = (0, yaw + np.degrees(self.route.heading(s)), 0)
        chunks = (
            self._details if detail else self._props if abs(x) < SHADOW_REACH else self._distant
        )
        chunks[int(s // CHUNK_LENGTH)].append(Node("Prop", mesh, [], position, rotation, scale))

    def landmark(self, mesh, x, s, room, **placement):
        """Places a prop and keeps `room` metres around it, and the driver's view of it, free."""
        self.place(mesh, x, s, **placement)
        for step in np.linspace(0, 1, 5):
            self.clear(x * (1 - 0.55 * step), s - 2.2 * abs(x) * step, room * (1 - 0.3 * step))

    def span(self, mesh, s, reach, room=5.0):
        """Places something that stands across the road, `reach` metres to either side."""
        self.place(mesh, 0, s, y=0)
        for x in np.arange(-reach, reach + 1, room):
            self.clear(x, s, room)

    def clear(self, x, s, radius):
        self._clearings.append((x, s, radius))

    def is_free(self, x, s):
        return all(np.hypot(x - cx, s - cs) > radius for cx, cs, radius in self._clearings)

    def is_dry(self, x, s):
        return self.ground(x, s) > self._terrain.water.level + 0.15

    def scatter(
        self,
        meshes,
        count,
        across,
        sides=BOTH,
        along=WHOLE_PIECE,
        scale=(0.8, 1.2),
        detail=False,
        afloat=False,
    ):
        """Strews props evenly along a band beside the road, thickest at its near edge."""
        for index in range(count):
            s = np.interp(index + self.random.random(), (0, count), along)
            x = sides[index % len(sides)] * np.interp(self.random.random() ** 1.4, (0, 1), across)
            if self.is_dry(x, s) != afloat and (detail or self.is_free(x, s)):
                yaw, size = self.random.uniform(0, 360), self.random.uniform(*scale)
                self.place(self.pick(meshes), x, s, yaw, size, detail=detail)

    def line(self, meshes, x, spacing, along=WHOLE_PIECE, **placement):
        """Stands props in a row beside the road."""
        for s in np.arange(along[0] + spacing / 2, along[1], spacing):
            if self.is_dry(x, s) and self.is_free(x, s):
                self.place(self.pick(meshes), x, s, **placement)

    def node(self):
        children = [self._spline(), Node("EndPoint", position=self.route.point(0, PIECE_LENGTH))]
        children.append(self._collider("RoadCollider", ROAD_COLLIDER_REACH, 0))
        children.append(
            self._collider("GroundCollider", GROUND_COLLIDER_REACH, GROUND_COLLIDER_HEIGHT)
        )
        for chunk in range(CHUNK_COUNT):
            children += self._batches(chunk)
        return Node(f"Piece{self.index}", children=children)

    def _spline(self):
        points = self.route.point(0, np.arange(0, PIECE_LENGTH + 1, SPLINE_SPACING))
        return Node("Spline", None, [Node(f"Point{i}", position=p) for i, p in enumerate(points)])

    def _collider(self, name, reach, height):
        rows = np.linspace(0, PIECE_LENGTH + 0.5, 25)[:, np.newaxis]
        strip = loft(self.route.point(np.array([reach, -reach]), rows, height), "#ffffff")
        return Node(name, strip, extras={"hidden": True})

    def _batches(self, chunk):
        start, bend = chunk * CHUNK_LENGTH, self.route.bends[chunk]
        pose = self.route.point(0, start), (0, np.degrees(self.route.heading(start)), 0)
        road = Node("Road", self._road.surface(bend), [], *pose)
        rails = Node("Rails", self._road.rails(bend), [], *pose)
        land = Node("Land", self._terrain.chunk(self.route, self.index * PIECE_LENGTH, start))

        batches = [
            ("Ground", [road, land, *self._distant[chunk]], {"shadow": False}),
            ("Props", [rails, *self._props[chunk]], {}),
            ("Details", self._details[chunk], {"shadow": False, "range": DETAIL_RANGE}),
        ]
        return [
            Node(f"{name}{chunk}", children=children, extras={"batch": True, **extras})
            for name, children, extras in batches
            if children
        ]
