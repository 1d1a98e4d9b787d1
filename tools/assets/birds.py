"""The birds: round chicks in the five game colours.

Each colour also carries its own mark, so that the birds can be told apart
without seeing colour: orange a spiky crest, green two stripes across the
belly and a forked tail, blue three spots, purple one curled plume, and the white omni bird a
rainbow crest, a gold star and a rainbow halo.
"""

import math

from . import palette as P
from .art import star_points
from .draw import Canvas, darker

UNIT = 68.0  # the drawing below is laid out for a 68 x 68 picture


class _Scaled:
    """Canvas calls in the 68-unit layout, scaled to the real picture size."""

    def __init__(self, canvas, k, dx=0.0, dy=0.0):
        self.c, self.k, self.dx, self.dy = canvas, k, dx, dy

    def p(self, x, y):
        return (self.dx + x * self.k, self.dy + y * self.k)

    def ellipse(self, cx, cy, rx, ry, fill):
        x, y = self.p(cx, cy)
        self.c.ellipse(x, y, rx * self.k, ry * self.k, fill)

    def circle(self, cx, cy, r, fill):
        self.ellipse(cx, cy, r, r, fill)

    def poly(self, pts, fill, outline=None, width=0):
        self.c.poly([self.p(x, y) for x, y in pts], fill, outline, width * self.k)

    def line(self, pts, fill, width):
        self.c.line([self.p(x, y) for x, y in pts], fill, width * self.k)

    def arc(self, cx, cy, r, a0, a1, fill, width):
        x, y = self.p(cx, cy)
        self.c.arc_line(x, y, r * self.k, a0, a1, fill, width * self.k)


def _teardrop(tip, base, width):
    """A pointed feather from base to tip, `width` wide at its round end."""
    (tx, ty), (bx, by) = tip, base
    ang = math.atan2(ty - by, tx - bx)
    pts = []
    for i in range(13):
        a = ang + math.pi / 2 + math.pi * i / 12
        pts.append((bx + width / 2 * math.cos(a), by + width / 2 * math.sin(a)))
    pts.append((tx, ty))
    return pts


def draw_bird(kind, size, mood="normal"):
    """A bird picture of size x size pixels. kind: orange, green, blue, purple
    or omni; mood "happy" closes the eyes in a smile and lifts the wing."""
    k = size / UNIT
    tones = P.BIRD_TONES[kind]
    body_colour, shade, belly, mark = tones["body"], tones["wing"], tones["belly"], tones["mark"]

    canvas = Canvas(size, size)

    # Halo behind the omni bird, inside the picture so neighbours stay clear.
    if kind == "omni":
        halo = canvas.layer()
        hs = _Scaled(halo, k)
        for i, colour in enumerate(P.RAINBOW):
            a0 = -90 + i * 72
            hs.arc(33.5, 38, 29, a0, a0 + 72, colour, 4.2)
        canvas.over(halo)

    # Silhouette: tail, head feathers, body, beak; outlined as one shape.
    shape = canvas.layer()
    ss = _Scaled(shape, k)
    if kind == "green":
        # a long, wide forked tail
        ss.poly([(17, 32), (0, 18), (3, 27), (9, 39), (0, 56), (17, 46)], shade)
    else:
        ss.poly([(15, 34), (4, 29), (6, 40), (4, 48), (16, 45)], shade)
    if kind == "orange":
        for tip, base in (((21, 5), (28, 19)), ((33, 0.5), (33, 18)), ((45, 5), (38, 19))):
            ss.poly(_teardrop(tip, base, 10), mark)
    elif kind == "purple":
        ss.line([(31, 19), (31, 11), (35, 6)], mark, 5)
        ss.poly(_teardrop((33, 5), (46, 9), 13), mark)
    elif kind == "omni":
        for i, (tip, base) in enumerate((((22, 9), (28, 20)), ((29, 4), (31, 18)), ((37, 4), (35, 18)), ((44, 9), (39, 20)))):
            ss.poly(_teardrop(tip, base, 7), P.RAINBOW[[0, 1, 3, 4][i]])
    ss.ellipse(33.5, 39, 24, 22, body_colour)
    ss.poly([(53, 32.5), (64, 37.5), (53, 42.5)], P.BEAK)
    shape.outline(P.INK, 2.3 * k)
    canvas.over(shape)

    # Belly, clipped to the body.
    inside = canvas.layer()
    ins = _Scaled(inside, k)
    ins.ellipse(33.5, 39, 24, 22, (255, 255, 255))
    detail = canvas.layer()
    ds = _Scaled(detail, k)
    ds.ellipse(38, 49, 16, 12, belly)
    if kind == "green":
        for y in (43, 52):
            ds.line([(27, y - 4), (39.5, y + 2.5), (52, y - 4)], mark, 6.5)
    elif kind == "blue":
        for x, y, r in ((35, 45.5, 4.7), (46.5, 45.5, 4.7), (41, 55.5, 4.7)):
            ds.circle(x, y, r, mark)
    elif kind == "omni":
        star = canvas.layer()
        st = _Scaled(star, k)
        st.poly(star_points(38, 49, 8.5, 3.8), mark)
        star.outline(P.GOLD_DARK, 1.1 * k)
        detail.over(star)
    detail.clip(inside)
    canvas.over(detail)

    # Wing.
    wing = canvas.layer()
    ws = _Scaled(wing, k)
    if mood == "happy":
        ws.poly(_teardrop((10, 24), (24, 38), 15), shade)
    else:
        ws.poly(_teardrop((12, 47), (25, 41), 16), shade)
    wing.outline(darker(shade, 0.35), 1.2 * k)
    canvas.over(wing)

    # Face: eye, cheek, beak line.
    face = canvas.layer()
    fs = _Scaled(face, k)
    fs.ellipse(47.5, 40.5, 4.2, 2.6, P.CHEEK + (150,))
    if mood == "happy":
        fs.arc(42, 33, 4.2, 200, 340, P.INK, 2.4)
    else:
        fs.circle(42, 31, 6.6, P.WHITE)
        fs.circle(43.6, 31.6, 3.9, P.INK)
        fs.circle(44.8, 30.0, 1.4, P.WHITE)
    fs.line([(54, 37.5), (60, 37.5)], darker(P.BEAK, 0.35), 1.2)
    canvas.over(face)
    return canvas.finish()
