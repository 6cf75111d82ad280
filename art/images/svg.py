"""A small SVG writer. Shapes are path data; a Sprite collects them and is rendered to PNG."""

import math
import subprocess

from .palette import Tone


def polygon(*points):
    return polyline(*points) + "Z"


def polyline(*points):
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points)


def ellipse(x, y, radius_x, radius_y):
    half = f"a{radius_x} {radius_y} 0 1 1"
    return f"M{x - radius_x} {y}{half} {2 * radius_x} 0{half} {-2 * radius_x} 0Z"


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def box(x, y, width, height, radius=0, bottom_radius=None):
    """A rectangle with rounded corners; the lower two may differ from the upper two."""
    top = radius
    bottom = radius if bottom_radius is None else bottom_radius
    return (
        f"M{x + top} {y}H{x + width - top}a{top} {top} 0 0 1 {top} {top}"
        f"V{y + height - bottom}a{bottom} {bottom} 0 0 1 {-bottom} {bottom}"
        f"H{x + bottom}a{bottom} {bottom} 0 0 1 {-bottom} {-bottom}"
        f"V{y + top}a{top} {top} 0 0 1 {top} {-top}Z"
    )


def polar(x, y, radius, degrees):
    """The point at `radius` from (x, y); angles run clockwise from straight up."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


def arc(x, y, radius, start, end):
    start_x, start_y = polar(x, y, radius, start)
    end_x, end_y = polar(x, y, radius, end)
    large = int(end - start > 180)
    return f"M{start_x:.2f} {start_y:.2f}A{radius} {radius} 0 {large} 1 {end_x:.2f} {end_y:.2f}"


def star(x, y, outer, inner, points=5):
    radii = (outer, inner) * points
    return polygon(*(polar(x, y, radius, i * 180 / points) for i, radius in enumerate(radii)))


def twinkle(x, y, radius):
    """A four-pointed glint with hollow sides."""
    tips = (polar(x, y, radius, degrees) for degrees in (90, 180, 270, 360))
    return f"M{x} {y - radius}" + "".join(f"Q{x} {y} {a:.2f} {b:.2f}" for a, b in tips) + "Z"


def element(tag, content="", **attributes):
    """An XML element; underscores in attribute names become hyphens, and None is left out."""
    written = "".join(
        f' {name.rstrip("_").replace("_", "-")}="{value}"'
        for name, value in attributes.items()
        if value is not None
    )
    return f"<{tag}{written}>{content}</{tag}>"


class Sprite:
    """One image, painted back to front. `border` is its slicing: left, top, right, bottom."""

    def __init__(self, name, width, height, scale=1, border=None):
        self.name = name
        self.width = width
        self.height = height
        self.scale = scale
        self.border = border
        self._definitions = []
        self._elements = []

    def define(self, tag, content, **attributes):
        """Adds a gradient, filter or clip path and returns the reference to it."""
        identifier = f"d{len(self._definitions)}"
        self._definitions.append(element(tag, content, id=identifier, **attributes))
        return f"url(#{identifier})"

    def linear(self, *stops, across=False):
        """A gradient from top to bottom, or left to right; a stop is (offset, colour, opacity)."""
        return self.define("linearGradient", _stops(stops), x2=int(across), y2=int(not across))

    def radial(self, *stops):
        return self.define("radialGradient", _stops(stops))

    def blur(self, radius):
        blur = element("feGaussianBlur", stdDeviation=radius)
        return self.define("filter", blur, x="-50%", y="-50%", width="200%", height="200%")

    def clip(self, shape):
        return self.define("clipPath", element("path", d=shape))

    def bevel(self, depth):
        """A filter that lights a shape's upper edge and shades its lower one."""
        steps = _rim(depth * 0.7, "#ffffff", 0.5, "light") + _rim(-depth, "#141a3c", 0.2, "shade")
        layers = "".join(
            element("feMergeNode", in_=name) for name in ("SourceGraphic", "shade", "light")
        )
        return self.define(
            "filter",
            steps + element("feMerge", layers),
            filterUnits="userSpaceOnUse",
            x=-self.width,
            y=-self.height,
            width=3 * self.width,
            height=3 * self.height,
            color_interpolation_filters="sRGB",
        )

    def paint(self, paint):
        """A colour or a reference as it is; a Tone as its gradient."""
        if isinstance(paint, Tone):
            return self.linear((0, paint.top, 1), (1, paint.bottom, 1))
        return paint

    def fill(self, shape, paint, **attributes):
        self.add(
            element(
                "path",
                d=shape,
                fill=self.paint(paint),
                fill_rule="evenodd",
                stroke_linejoin="round",
                stroke_linecap="round",
                **attributes,
            )
        )

    def stroke(self, shape, paint, width, **attributes):
        self.fill(shape, "none", stroke=self.paint(paint), stroke_width=width, **attributes)

    def add(self, markup):
        self._elements.append(markup)

    def render(self, folder):
        document = element(
            "svg",
            element("defs", "".join(self._definitions)) + "".join(self._elements),
            xmlns="http://www.w3.org/2000/svg",
            viewBox=f"0 0 {self.width} {self.height}",
            width=round(self.width * self.scale),
            height=round(self.height * self.scale),
        )
        target = folder / f"{self.name}.png"
        target.parent.mkdir(parents=True, exist_ok=True)
        subprocess.run(["rsvg-convert", "-o", target], input=document.encode(), check=True)


def _stops(stops):
    return "".join(
        element("stop", offset=offset, stop_color=color, stop_opacity=opacity)
        for offset, color, opacity in stops
    )


def _rim(shift, color, opacity, result):
    """Filter steps that colour what a vertical shift of the shape uncovers."""
    return (
        element("feOffset", in_="SourceAlpha", dy=shift, result="shifted")
        + element("feComposite", in_="SourceAlpha", in2="shifted", operator="out", result="rim")
        + element("feFlood", flood_color=color, flood_opacity=opacity)
        + element("feComposite", in2="rim", operator="in", result=result)
    )
