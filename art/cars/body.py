"""The bare shell of a vehicle: a lofted lower body with wheel arches, and a cabin on top."""

from dataclasses import dataclass

import numpy as np

from modeling import normalized, smooth_curve

from . import finishes as finish
from .outlines import centred, grown, rectangle, rounded
from .surfaces import (
    FRONT,
    LIFT,
    POSITION,
    REAR,
    SIDE,
    TOP,
    UNROLLED,
    Probe,
    block,
    cut,
    face,
    flattened,
    lifted,
    loft,
    solid,
)

# Marks are stacked on the skin in these layers.
DECAL, OVERLAY, PANEL, DETAIL, HIGHLIGHT = 1, 2, 3, 4, 5
LAYER_THICKNESS = 0.003

ARCH_GAP = 0.045
TYRE_WIDTH = 0.30
END_LENGTH = 0.75  # how far from the nose and the tail their shaping reaches


@dataclass(frozen=True)
class End:
    """The nose or the tail."""

    y: float
    sweep: float  # how far the corners lie behind the middle
    profile: tuple  # (height, setback) keys of the side view
    edge: float = 0.06  # the radius between the end and the sides; small ones are creased
    taper: float = 0.06


@dataclass(frozen=True)
class Body:
    nose: End
    tail: End
    half_width: float
    belt: tuple  # (y, height) keys of the shoulder line
    crown: tuple  # (y, height) keys of the centre line above the shoulders
    wheelbase: float = 2.7
    track: float = 1.62
    wheel_radius: float = 0.39
    floor: float = 0.2
    shoulder: float = 1.0  # 0.5 is boxy, 1.5 is round
    flare: float = 0.05
    waist: float = 0.0
    scallop: float = 0.04
    creases: tuple = (5,)  # points of the cross-section, counted from the sill
    arch_finish: finish.Finish = finish.PAINT
    arch_width: float = 0.055
    bed: tuple = None  # (rear y, front y) of an open load bed

    @property
    def axles(self):
        return self.wheelbase / 2, -self.wheelbase / 2


@dataclass(frozen=True)
class Cabin:
    base: tuple  # (rear y, front y, half width) where it meets the body
    roof: tuple  # the same at the top
    height: float
    window_end: tuple = (0.8, 0.8)  # how far back the side glass reaches, below and above, 0..1
    window_kick: float = 0.0  # how much its lower edge rises towards the rear
    pillars: tuple = ()  # y of the posts between the side windows
    rear_window: tuple = (0.2, 0.88)  # from and to, as shares of the cabin's height
    sweep: tuple = (0.12, 0.28)  # how far the rear and front corners are drawn in
    dome: float = 0.065
    arch: float = 0.04
    corner: float = 0.05  # the rounding of the windows
    pillar_finish: finish.Finish = finish.PAINT
    roof_finish: finish.Finish = finish.PAINT
    frame_finish: finish.Finish = finish.BLACK


class Shell:
    """A body and its cabin, with the measurements by which parts are fitted to them."""

    def __init__(self, body, cabin, detailed=True):
        self.body, self.cabin, self.detailed = body, cabin, detailed
        self.belt, self._crown = smooth_curve(body.belt), smooth_curve(body.crown)

        hull = flattened(self._loft_hull())
        self.hull = Probe(hull)
        self.panels = self._cut_openings(hull)
        self._cabin_rows = self._shape_cabin()
        self.greenhouse = flattened(self._loft_cabin())
        self.skin = Probe(hull + self.greenhouse)

    def build(self, part):
        """Adds the bodywork and the windows to a part."""
        part.add_pair(self.panels, finish.PAINT)
        roof, pillars = cut(self.greenhouse, UNROLLED, rectangle(-1, 6, 1, 3))
        part.add_pair(pillars, self.cabin.pillar_finish)
        part.add_pair(roof, self.cabin.roof_finish)

        for axle in self.body.axles:
            self._add_arch(part, axle)
        self._add_underside(part)
        self._add_windows(part)
        if self.body.bed:
            self._add_bed(part)

    def patch(self, view, outline, layer, on_cabin=False):
        """The skin inside an outline, lifted to a layer."""
        polygons = self.greenhouse if on_cabin else self.panels
        if view is not UNROLLED:
            polygons = [each for each in polygons if self._is_seen(each, view, on_cabin)]
        return lifted(cut(polygons, view, outline)[0], layer * LAYER_THICKNESS)

    def contour(self, end, height, points=9):
        """Points and outward directions around an end, from its middle to the wheel arch."""
        sign = np.sign(end.y)
        arch_edge = self.body.wheelbase / 2 + self.body.wheel_radius + ARCH_GAP
        centre = np.array([0, sign * (arch_edge - 0.5), height])
        corner_angle = np.arctan2(self.body.half_width, 0.5)
        angles = corner_angle * np.linspace(0, 1, points) ** 0.75
        path = np.array(
            [self.hull.outermost(centre, (np.sin(a), sign * np.cos(a), 0)) for a in angles]
        )
        along = np.gradient(path, axis=0)
        outwards = normalized(np.c_[-along[:, 1], along[:, 0], np.zeros(points)] * sign)
        outwards[0] = (0, sign, 0)
        return path, outwards

    def _is_seen(self, polygon, view, on_cabin):
        if polygon[:, LIFT].mean(axis=0) @ view.towards_viewer < 0.04:
            return False
        if view in (FRONT, REAR) and not on_cabin:
            ahead = polygon[:, POSITION].mean(axis=0) @ view.towards_viewer
            return ahead > self.body.wheelbase / 2 + 0.1
        return True

    def _section(self, y):
        """The right half of the cross-section, from the sill to the centre line."""
        body = self.body
        end = body.nose if y > 0 else body.tail
        towards_end = y / end.y
        over_wheel = sum(np.exp(-(((y - axle) / 0.55) ** 2)) for axle in body.axles)
        width = (
            body.half_width
            + body.flare * (over_wheel - 0.5)
            - body.waist * np.exp(-((y / 0.6) ** 2))
            - end.taper * towards_end**6
        )
        floor = body.floor + max(0, towards_end - 0.75) * (0.06 if y > 0 else 0.28)
        belt, crown, soft = self.belt(y), self._crown(y), body.shoulder
        side = belt - floor
        scallop = body.scallop * max(0, 1 - over_wheel * 1.3) * (abs(y) < body.wheelbase / 2)
        points = [
            (width - 0.09, floor),
            (width - 0.015, floor + 0.025),
            (width - 0.004, floor + side * 0.16),
            (width - 0.010 - scallop, floor + side * 0.30),
            (width - 0.008 - scallop * 0.5, floor + side * 0.56),
            (width + 0.008, floor + side * (0.88 - 0.12 * soft)),
            (width - 0.018 * soft, floor + side * (0.94 - 0.09 * soft)),
            (width - 0.052 * soft, belt - side * 0.055 * soft),
            (width - 0.105 * soft, belt - 0.008 * soft),
            (width - 0.13 - 0.07 * soft, belt + max(crown, 0) * 0.2),
            (width * 0.54, belt + crown * 0.68),
            (width * 0.3, belt + crown * 0.93),
            (0, belt + crown),
        ]
        return np.array([(x, y, z) for x, z in points])

    def _end_rows(self, end):
        """Rows that round off the last section and close it towards the centre plane."""
        section = self._section(end.y - np.sign(end.y) * end.edge)
        width, bottom, top = section[:, 0].max(), section[0, 2], section[-1, 2]
        rows = []
        for angle in np.radians((35, 65, 90) if self.detailed else (50, 90)):
            inset = end.edge * (1 - np.cos(angle))
            row = section.copy()
            row[:, 0] *= 1 - inset / width
            row[:, 1] += np.sign(end.y) * end.edge * np.sin(angle)
            row[:, 2] -= inset * ((row[:, 2] - bottom) / (top - bottom)) ** 2
            rows.append(row)
        shares = (0.8, 0.56, 0.29, 0) if self.detailed else (0.6, 0)
        return rows + [rows[-1] * (share, 1, 1) for share in shares]

    def _loft_hull(self):
        body = self.body
        stations = np.linspace(
            body.tail.y + body.tail.edge, body.nose.y - body.nose.edge, 26 if self.detailed else 10
        )
        tail_rows, nose_rows = self._end_rows(body.tail)[::-1], self._end_rows(body.nose)
        rows = np.array(tail_rows + [self._section(y) for y in stations] + nose_rows)

        x, y, z = rows.transpose(2, 0, 1).copy()
        for end in (body.nose, body.tail):
            sign = np.sign(end.y)
            weight = np.clip(1 - (end.y - y) * sign / END_LENGTH, 0, 1) ** 1.5
            setback = end.sweep * (x / body.half_width) ** 2.4 + smooth_curve(end.profile)(z)
            rows[:, :, 1] -= sign * weight * setback

        rim = 4 if self.detailed else 2
        rims = ((body.tail, rim), (body.nose, len(rows) - 1 - rim))
        sharp_rows = [row for end, row in rims if end.edge < 0.055]
        columns = list(range(13)) if self.detailed else [0, 1, 3, 5, 7, 8, 10, 12]
        creases = [columns.index(crease) for crease in body.creases if crease in columns]
        return loft(rows[:, columns], sharp_rows=sharp_rows, sharp_columns=creases)

    def _arch(self, axle, margin=0.0):
        """The (y, z) points of a wheel opening, from sill to sill."""
        wheel = self.body.wheel_radius
        radius = wheel + ARCH_GAP + margin
        angles = np.linspace(0, np.pi, 13 if self.detailed else 8)
        arc = np.c_[axle + radius * np.cos(angles), wheel - 0.01 + radius * np.sin(angles)]
        sill = self.body.floor + 0.025
        return np.r_[[(axle + radius - 0.01, sill)], arc, [(axle - radius + 0.01, sill)]]

    @property
    def _well_x(self):
        return self.body.track / 2 - TYRE_WIDTH / 2 - 0.06

    def _cut_openings(self, hull):
        for axle in self.body.axles:
            arch = self._arch(axle)
            opening = np.r_[arch[:-1], [(arch[-1, 0], 0), (arch[0, 0], 0)]][1:]
            flank = [each for each in hull if each[:, 0].max() > self._well_x + 0.12]
            middle = [each for each in hull if each[:, 0].max() <= self._well_x + 0.12]
            hull = middle + cut(flank, SIDE, opening)[1]
        if self.body.bed:
            hull = cut(hull, TOP, rectangle(-1, self._bed_half_width, *self.body.bed))[1]
        return hull

    def _add_arch(self, part, axle):
        body = self.body
        tyre_face = body.track / 2 + TYRE_WIDTH / 2

        def on_flank(margin):
            return np.array([self.hull.seen_from(SIDE, each) for each in self._arch(axle, margin)])

        root, opening = on_flank(body.arch_width) - (0.004, 0, 0), on_flank(-0.004)
        edge_x = np.maximum(opening[:, 0] + 0.016, np.minimum(tyre_face, opening[:, 0] + 0.05))
        edge = np.c_[edge_x, opening[:, 1:]]
        crest = np.c_[edge_x, self._arch(axle, 0.018)]
        rows = [root, crest, edge] if self.detailed else [root, edge]
        part.add_pair(loft(rows, facing=(1, 0, 0), sharp_rows=(1,)), body.arch_finish)

        well = np.c_[np.full(len(edge), self._well_x), edge[:, 1:]]
        # The hood of a low car dips below the top of its arches.
        well[:, 2] = [min(z, self.hull.height(x, y) - 0.04) for x, y, z in well]
        part.add_pair(loft([edge, well], facing=(0, 0, -1)) + face(well, (1, 0, 0)), finish.VOID)

    def _add_underside(self, part):
        body = self.body
        length = body.nose.y - body.tail.y - 1.0
        centre = (0, (body.nose.y + body.tail.y) / 2, body.floor + 0.2)
        part.add(block(centre, (2 * self._well_x - 0.01, length, 0.36)), finish.VOID)
        between_arches = body.wheelbase - 2 * (body.wheel_radius + ARCH_GAP) - 0.02
        size = (2 * (body.half_width - body.waist - 0.12), between_arches, 0.1)
        part.add(block((0, 0, body.floor + 0.05), size), finish.VOID)

    @property
    def _bed_half_width(self):
        return self.body.half_width - 0.17

    @property
    def bed_floor(self):
        return 2 * self.body.wheel_radius + ARCH_GAP + 0.01

    def _add_bed(self, part):
        (rear, front), width = self.body.bed, self._bed_half_width
        corners = [(0, rear), (width, rear), (width, front), (0, front)]
        rim = np.array([(x, y, self.hull.height(x, y) + 0.02) for x, y in corners])
        outer = rim + np.array([(0, -1, 0), (1, -1, 0), (1, 1, 0), (0, 1, 0)]) * 0.06
        floor = np.c_[rim[:, :2], np.full(4, self.bed_floor)]
        inwards = (0, (rear + front) / 2, 2.5) - rim[None, :-1]
        rows = [outer - (0, 0, 0.05), outer, rim, floor]
        liner = loft(rows, inwards, sharp_rows=(1, 2), sharp_columns=(1, 2))
        part.add_pair(liner + face(floor, (0, 0, 1)), finish.PLASTIC)
        for x in np.arange(0.09, width - 0.05, 0.18):
            rib = block((x, (rear + front) / 2, self.bed_floor), (0.07, front - rear, 0.03))
            part.add_pair(rib, finish.GRAPHITE)

    # The cabin unrolls into five faces, each one unit wide: the windscreen's right half, the
    # front pillar, the side, the rear pillar and half of the back. Upwards, 1 is the roof's edge.
    _CABIN_COLUMNS = (0, 0.36, 0.7, 1, 1.5, 2, 2.25, 2.5, 2.75, 3, 3.5, 4, 4.5, 5)

    @staticmethod
    def _cabin_ring(rear, front, width, rear_sweep, front_sweep):
        post = 0.075
        screen = [((width - post) * t, front - front_sweep * t**2.2) for t in (0, 0.36, 0.7, 1)]
        side_front, side_rear = front - front_sweep - post * 1.3, rear + rear_sweep + post * 1.6
        side = [
            (width * (1 + 0.025 * np.sin(np.pi * t)), side_front + (side_rear - side_front) * t)
            for t in np.linspace(0, 1, 5)
        ]
        back = [((width - post * 1.3) * t, rear + rear_sweep * t**2.2) for t in (1, 0.5, 0)]
        front_post = (width - post * 0.28, side_front + post * 0.75)
        rear_post = (width - post * 0.35, side_rear - post)
        return np.array(screen + [front_post] + side + [rear_post] + back)

    def _shape_cabin(self):
        """Rows of the cabin from below the belt line to the middle of the roof, by their level."""
        cabin = self.cabin
        base = self._cabin_ring(*cabin.base, *cabin.sweep)
        base = np.c_[base, [self.hull.height(x, y) - 0.005 for x, y in base]]
        top = self._cabin_ring(*cabin.roof, cabin.sweep[0] * 0.6, cabin.sweep[1] * 0.5)
        middle, half_length = np.mean(cabin.roof[:2]), (cabin.roof[1] - cabin.roof[0]) / 2
        eaves = cabin.height - cabin.dome
        top = np.c_[top, eaves - cabin.arch * ((top[:, 1] - middle) / half_length) ** 2]

        rows = {-0.3: base - (0, 0, 0.07)}
        for level in (0, 0.35, 0.7, 1) if self.detailed else (0, 0.55, 1):
            drawn_in = 0.8 * level + 0.2 * level**3
            rows[level] = base + (top - base) * (drawn_in, drawn_in, level)

        rim = top[:, :2] - (0, middle)
        dome = ((0.045, 0.4), (0.15, 0.72), (0.5, 0.95)) if self.detailed else ((0.1, 0.65),)
        for inset, rise in dome + ((1, 1),):
            length_share = 1 - inset * min(0.8, cabin.roof[2] / half_length * 1.3)
            rows[1 + inset] = np.c_[
                rim[:, 0] * (1 - inset),
                middle + rim[:, 1] * length_share,
                eaves + (top[:, 2] - eaves) * length_share**2 + cabin.dome * rise,
            ]
        return rows

    def _loft_cabin(self):
        kept = list(range(14)) if self.detailed else [0, 2, 3, 5, 7, 9, 11, 13]
        rows = np.array(list(self._cabin_rows.values()))[:, kept]
        places = [[(self._CABIN_COLUMNS[c], level) for c in kept] for level in self._cabin_rows]
        return loft(rows, places=np.array(places))

    def _add_windows(self, part):
        cabin = self.cabin
        below, above = cabin.window_end
        windscreen = centred((0.97, 0.07), (0.97, 0.93))
        side = [(0.015, 0.1), (below, 0.1 + cabin.window_kick), (above, 0.9), (0.015, 0.9)]
        self._add_window(part, windscreen, start=0, direction=1, columns=(0, 3))
        glass = self._add_window(part, side, start=2, direction=1, columns=(5, 9))
        for y in cabin.pillars:
            post = [(y + 0.07, 0.6), (y + 0.15, 0.6), (y - 0.14, 3.2), (y - 0.22, 3.2)]
            part.add_pair(lifted(cut(glass, SIDE, post)[0], LAYER_THICKNESS), cabin.frame_finish)
        if cabin.rear_window:
            rear = centred(*((0.92, level) for level in cabin.rear_window))
            self._add_window(part, rear, start=5, direction=-1, columns=(11, 13))

    def _add_window(self, part, outline, start, direction, columns):
        """Glazes one face of the cabin; the corners and the frame are shaped in metres."""
        base, top = (self._cabin_rows[level][list(columns)] for level in (0, 1))
        middle = (base + top) / 2
        size = np.linalg.norm([middle[1] - middle[0], (top - base).mean(axis=0)], axis=1)
        pane = rounded(np.array(outline) * size, self.cabin.corner, smooth=self.detailed)

        def patch(shape, layer):
            unrolled = shape / size * (direction, 1) + (start, 0)
            return self.patch(UNROLLED, unrolled, layer, on_cabin=True)

        part.add_pair(patch(grown(pane, 0.02), PANEL), self.cabin.frame_finish)
        glass = patch(pane, DETAIL + 0.5)
        part.add_pair(glass, finish.GLASS)
        return glass

    def add_mirrors(self, part, housing):
        root = self._cabin_rows[0][5] + (self._cabin_rows[0][6] - self._cabin_rows[0][5]) * 0.3
        centre = root + (0.17, -0.02, 0.09)
        shape = rounded([(-0.09, -0.045), (0.1, -0.03), (0.1, 0.055), (-0.09, 0.05)], 0.03, False)

        def ring(y, scale):
            return [centre + (x * scale, y - x * 0.2, z * scale) for x, z in shape]

        part.add_pair(solid([ring(-0.035, 1), ring(0.02, 0.95), ring(0.06, 0.55)], ()), housing)
        part.add_pair(face(ring(-0.039, 0.82), (0, -1, 0)), finish.LENS)
        stalk = [
            [point + offset for offset in ((0, -0.03, 0), (0, 0.04, 0), (0, 0, 0.04))]
            for point in (root + (-0.03, 0, -0.02), centre + (-0.03, 0, -0.05))
        ]
        part.add_pair(solid(stalk), finish.PLASTIC)
