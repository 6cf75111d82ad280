"""Colours: written as sRGB "#rrggbb" or "#rrggbbaa", held as linear RGBA arrays."""

import numpy as np

GAMMA = 2.2


def rgba(color):
    """Linear RGBA from a hex string or a (nested) list of them; linear arrays pass through."""
    if isinstance(color, str):
        channels = np.array(list(bytes.fromhex(color.lstrip("#").ljust(8, "f")))) / 255
        return np.append(channels[:3] ** GAMMA, channels[3])

    if isinstance(color, (list, tuple)) and not isinstance(color[0], (int, float)):
        return np.array([rgba(item) for item in color])

    return np.asarray(color, float)


def mix(first, second, fraction):
    """Blends two colours. An array of fractions gives an array of colours."""
    fraction = np.clip(fraction, 0, 1)[..., np.newaxis]
    return rgba(first) * (1 - fraction) + rgba(second) * fraction


def shade(color, brightness):
    """The colour made darker (below 1) or lighter (above 1), with the same opacity."""
    brightness = np.asarray(brightness, float)
    factors = np.stack([brightness] * 3 + [np.ones_like(brightness)], axis=-1)
    return np.clip(rgba(color) * factors, 0, 1)
