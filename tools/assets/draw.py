"""Small drawing kit on top of PIL for flat, outlined pictures.

Everything is drawn on a canvas SUPER times larger than the picture and reduced
with an area filter on premultiplied colour, so edges are smooth and no dark
fringe comes from transparent pixels. Coordinates are picture pixels (floats),
origin top left, y down, as PIL has them.
"""

import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

SUPER = 4


def rgba(colour, alpha=255):
    if len(colour) == 4:
        return tuple(colour)
    return (colour[0], colour[1], colour[2], alpha)


def mix(a, b, t):
    """Colour between a (t = 0) and b (t = 1)."""
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def darker(colour, amount):
    return mix(colour, (0, 0, 0), amount)


def lighter(colour, amount):
    return mix(colour, (255, 255, 255), amount)


_font_cache = {}


def font(path, size):
    key = (path, int(round(size * SUPER)))
    if key not in _font_cache:
        _font_cache[key] = ImageFont.truetype(path, key[1], layout_engine=ImageFont.Layout.BASIC)
    return _font_cache[key]


class _Painter:
    """ImageDraw that blends translucent colours over what is there instead
    of replacing it."""

    def __init__(self, canvas):
        self.canvas = canvas

    def __getattr__(self, name):
        def call(*args, **kwargs):
            colours = [kwargs.get(k) for k in ("fill", "stroke_fill") if kwargs.get(k) is not None]
            translucent = any(len(c) == 4 and c[3] < 255 for c in colours if isinstance(c, tuple))
            if not translucent:
                return getattr(ImageDraw.Draw(self.canvas.image), name)(*args, **kwargs)
            part = Image.new("RGBA", self.canvas.image.size, (0, 0, 0, 0))
            result = getattr(ImageDraw.Draw(part), name)(*args, **kwargs)
            self.canvas.image = Image.alpha_composite(self.canvas.image, part)
            return result

        return call


class Canvas:
    """A transparent picture of w x h pixels, drawn at SUPER times the size."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.image = Image.new("RGBA", (w * SUPER, h * SUPER), (0, 0, 0, 0))

    # -- geometry helpers -------------------------------------------------
    def _box(self, x0, y0, x1, y1):
        return [x0 * SUPER, y0 * SUPER, x1 * SUPER - 1, y1 * SUPER - 1]

    def layer(self):
        return Canvas(self.w, self.h)

    def draw(self):
        return _Painter(self)

    # -- shapes -----------------------------------------------------------
    def ellipse(self, cx, cy, rx, ry, fill, outline=None, width=0):
        if outline is not None and width > 0:
            self.draw().ellipse(self._box(cx - rx - width, cy - ry - width, cx + rx + width, cy + ry + width), fill=rgba(outline))
        self.draw().ellipse(self._box(cx - rx, cy - ry, cx + rx, cy + ry), fill=rgba(fill))

    def circle(self, cx, cy, r, fill, outline=None, width=0):
        self.ellipse(cx, cy, r, r, fill, outline, width)

    def ring(self, cx, cy, r_outer, r_inner, fill):
        """An annulus, drawn on its own layer so that the hole stays clear."""
        part = self.layer()
        part.circle(cx, cy, r_outer, fill)
        hole = self.layer()
        hole.circle(cx, cy, r_inner, (255, 255, 255))
        part.cut(hole)
        self.over(part)

    def rrect(self, x0, y0, x1, y1, r, fill, outline=None, width=0):
        if outline is not None and width > 0:
            self.draw().rounded_rectangle(
                self._box(x0 - width, y0 - width, x1 + width, y1 + width), radius=(r + width) * SUPER, fill=rgba(outline)
            )
        self.draw().rounded_rectangle(self._box(x0, y0, x1, y1), radius=max(0, r) * SUPER, fill=rgba(fill))

    def poly(self, points, fill, outline=None, width=0):
        pts = [(x * SUPER, y * SUPER) for x, y in points]
        if outline is not None and width > 0:
            self.draw().line(pts + [pts[0], pts[1]], fill=rgba(outline), width=int(round(2 * width * SUPER)), joint="curve")
            for x, y in pts:
                rr = width * SUPER
                self.draw().ellipse([x - rr, y - rr, x + rr, y + rr], fill=rgba(outline))
        self.draw().polygon(pts, fill=rgba(fill))

    def line(self, points, fill, width, round_caps=True):
        pts = [(x * SUPER, y * SUPER) for x, y in points]
        w = int(round(width * SUPER))
        self.draw().line(pts, fill=rgba(fill), width=w, joint="curve")
        if round_caps:
            rr = width * SUPER / 2
            for x, y in (pts[0], pts[-1]):
                self.draw().ellipse([x - rr, y - rr, x + rr, y + rr], fill=rgba(fill))

    def arc_line(self, cx, cy, r, start, end, fill, width, steps=48):
        """A thick arc from angle start to end (degrees, 0 = +x, clockwise on screen)."""
        pts = []
        for i in range(steps + 1):
            a = math.radians(start + (end - start) * i / steps)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        self.line(pts, fill, width)

    def text(self, x, y, text, font_path, size, fill, anchor="mm", stroke=0, stroke_fill=None):
        self.draw().text(
            (x * SUPER, y * SUPER),
            text,
            font=font(font_path, size),
            fill=rgba(fill),
            anchor=anchor,
            stroke_width=int(round(stroke * SUPER)),
            stroke_fill=rgba(stroke_fill) if stroke_fill is not None else None,
        )

    # -- compositing --------------------------------------------------------
    def over(self, other, dx=0, dy=0):
        """Draws another canvas of the same scale over this one."""
        if dx == 0 and dy == 0 and other.image.size == self.image.size:
            self.image = Image.alpha_composite(self.image, other.image)
        else:
            self.image.alpha_composite(other.image, (int(round(dx * SUPER)), int(round(dy * SUPER))))

    def under(self, other):
        self.image = Image.alpha_composite(other.image, self.image)

    def clip(self, mask_canvas):
        """Keeps only what lies where mask_canvas is opaque."""
        alpha = ImageChops.multiply(self.image.getchannel("A"), mask_canvas.image.getchannel("A"))
        self.image.putalpha(alpha)

    def cut(self, hole_canvas):
        """Removes what lies where hole_canvas is opaque."""
        keep = ImageChops.invert(hole_canvas.image.getchannel("A"))
        self.image.putalpha(ImageChops.multiply(self.image.getchannel("A"), keep))

    def silhouette(self, colour, grow, alpha=255):
        """A canvas with this canvas' shape grown by `grow` pixels, in one colour."""
        mask = self.image.getchannel("A").point(lambda v: 255 if v >= 128 else 0)
        if grow > 0:
            sigma = grow * SUPER / 1.9
            mask = mask.filter(ImageFilter.GaussianBlur(sigma)).point(lambda v: 255 if v >= 8 else 0)
        out = self.layer()
        solid = Image.new("RGBA", out.image.size, rgba(colour, alpha))
        out.image = Image.composite(solid, out.image, mask)
        if alpha != 255:
            out.image.putalpha(mask.point(lambda v: alpha if v else 0))
        return out

    def outline(self, colour, width):
        """Puts an outline of `width` pixels around the whole drawn shape."""
        self.under(self.silhouette(colour, width))

    def shadow(self, colour, dx, dy, blur, alpha):
        """Puts a soft drop shadow under the drawn shape."""
        shade = self.silhouette(colour, 0, alpha)
        shade.image = shade.image.filter(ImageFilter.GaussianBlur(blur * SUPER)) if blur > 0 else shade.image
        moved = self.layer()
        moved.image.alpha_composite(shade.image, (int(round(dx * SUPER)), int(round(dy * SUPER))))
        self.under(moved)

    def rotated(self, degrees_ccw, centre=None):
        c = None if centre is None else (centre[0] * SUPER, centre[1] * SUPER)
        out = self.layer()
        out.image = self.image.rotate(degrees_ccw, resample=Image.BICUBIC, center=c)
        return out

    def finish(self):
        """The picture at its real size."""
        pre = self.image.convert("RGBa")
        small = pre.resize((self.w, self.h), Image.BOX)
        return small.convert("RGBA")


def bleed(image, radius=2):
    """Gives fully transparent pixels the average colour of the visible pixels
    near them, so filtering at shape edges never pulls in black."""
    alpha = image.getchannel("A")
    spread = image.convert("RGBa").filter(ImageFilter.GaussianBlur(radius)).convert("RGBA").convert("RGB")
    visible = alpha.point(lambda v: 255 if v > 0 else 0)
    out = Image.composite(image.convert("RGB"), spread, visible).convert("RGBA")
    out.putalpha(alpha)
    return out


def save_png(image, path):
    """PNG without metadata or timestamps, the same bytes on every run."""
    image.save(path, format="PNG", optimize=False, compress_level=9)
