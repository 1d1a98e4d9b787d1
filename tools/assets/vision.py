"""How a colour looks to people who see colours differently, and how far apart
two colours look: sRGB to CIELAB (D65), the CIEDE2000 difference, and views
of a colour as linear maps of linear-light sRGB.

The colour-vision views are the full-severity matrices of Machado, Oliveira
and Fernandes, "A Physiologically-based Model for Simulation of Color Vision
Deficiency" (IEEE TVCG 15(6), 2009), which act on linear-light sRGB. The grey
view keeps a colour's luminance (ITU-R BT.709 weights), as a greyscale screen
or print shows it.
"""

import math

VIEWS = {
    "plain": ((1.0, 0.0, 0.0), (0.0, 1.0, 0.0), (0.0, 0.0, 1.0)),
    "greyscale": ((0.2126, 0.7152, 0.0722),) * 3,
    "protanopia": (
        (0.152286, 1.052583, -0.204868),
        (0.114503, 0.786281, 0.099216),
        (-0.003882, -0.048116, 1.051998),
    ),
    "deuteranopia": (
        (0.367322, 0.860646, -0.227968),
        (0.280085, 0.672501, 0.047413),
        (-0.011820, 0.042940, 0.968881),
    ),
    "tritanopia": (
        (1.255528, -0.076749, -0.178779),
        (-0.078411, 0.930809, 0.147602),
        (0.004733, 0.691367, 0.303900),
    ),
}

_XYZ = (
    (0.4124564, 0.3575761, 0.1804375),
    (0.2126729, 0.7151522, 0.0721750),
    (0.0193339, 0.1191920, 0.9503041),
)
_WHITE = (0.95047, 1.0, 1.08883)


def linear(byte):
    """An sRGB byte as linear light, 0 to 1."""
    c = byte / 255.0
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def _apply(matrix, rgb):
    return tuple(sum(m * c for m, c in zip(row, rgb)) for row in matrix)


def view(name, rgb_linear):
    """A linear-light colour as the named view shows it, kept inside the gamut."""
    return tuple(min(1.0, max(0.0, c)) for c in _apply(VIEWS[name], rgb_linear))


def lab(rgb_linear):
    """CIELAB (D65) of a linear-light sRGB colour."""

    def f(t):
        return t ** (1 / 3) if t > 216 / 24389 else (24389 / 27 * t + 16) / 116

    x, y, z = (f(v / w) for v, w in zip(_apply(_XYZ, rgb_linear), _WHITE))
    return (116 * y - 16, 500 * (x - y), 200 * (y - z))


def ciede2000(lab1, lab2):
    """The CIEDE2000 colour difference, with kL = kC = kH = 1."""
    (l1, a1, b1), (l2, a2, b2) = lab1, lab2
    c_mean = (math.hypot(a1, b1) + math.hypot(a2, b2)) / 2
    g = 0.5 * (1 - math.sqrt(c_mean**7 / (c_mean**7 + 25**7)))
    a1, a2 = a1 * (1 + g), a2 * (1 + g)
    c1, c2 = math.hypot(a1, b1), math.hypot(a2, b2)
    h1 = math.degrees(math.atan2(b1, a1)) % 360 if c1 else 0.0
    h2 = math.degrees(math.atan2(b2, a2)) % 360 if c2 else 0.0

    dl, dc = l2 - l1, c2 - c1
    if c1 * c2 == 0:
        dh = 0.0
    elif abs(h2 - h1) <= 180:
        dh = h2 - h1
    elif h2 - h1 > 180:
        dh = h2 - h1 - 360
    else:
        dh = h2 - h1 + 360
    dh_big = 2 * math.sqrt(c1 * c2) * math.sin(math.radians(dh / 2))

    l_mean, c_mean = (l1 + l2) / 2, (c1 + c2) / 2
    if c1 * c2 == 0:
        h_mean = h1 + h2
    elif abs(h1 - h2) <= 180:
        h_mean = (h1 + h2) / 2
    elif h1 + h2 < 360:
        h_mean = (h1 + h2 + 360) / 2
    else:
        h_mean = (h1 + h2 - 360) / 2
    t = (
        1
        - 0.17 * math.cos(math.radians(h_mean - 30))
        + 0.24 * math.cos(math.radians(2 * h_mean))
        + 0.32 * math.cos(math.radians(3 * h_mean + 6))
        - 0.20 * math.cos(math.radians(4 * h_mean - 63))
    )
    sl = 1 + 0.015 * (l_mean - 50) ** 2 / math.sqrt(20 + (l_mean - 50) ** 2)
    sc = 1 + 0.045 * c_mean
    sh = 1 + 0.015 * c_mean * t
    rt = (
        -2
        * math.sqrt(c_mean**7 / (c_mean**7 + 25**7))
        * math.sin(math.radians(60 * math.exp(-(((h_mean - 275) / 25) ** 2))))
    )
    return math.sqrt((dl / sl) ** 2 + (dc / sc) ** 2 + (dh_big / sh) ** 2 + rt * (dc / sc) * (dh_big / sh))


def mean_colour(image):
    """The mean colour of a picture, as linear light: the mean of its sRGB
    values weighted by their cover (alpha), the way a picture's colour is
    commonly summed up. None for a clear picture."""
    totals, cover = [0.0, 0.0, 0.0], 0
    for r, g, b, a in image.convert("RGBA").getdata():
        cover += a
        for i, byte in enumerate((r, g, b)):
            totals[i] += a * byte
    return tuple(linear(t / cover) for t in totals) if cover else None


def hue(rgb_bytes):
    """The CIELAB hue angle of an sRGB colour, in degrees."""
    _, a, b = lab(tuple(linear(c) for c in rgb_bytes))
    return math.degrees(math.atan2(b, a)) % 360
