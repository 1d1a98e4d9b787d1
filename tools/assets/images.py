"""Stand-alone pictures under Images/ and the particle textures."""

import math

from PIL import Image

from . import palette as P
from .birds import draw_bird
from .draw import Canvas, mix

W, H = 800, 480


def _sky(top, bottom):
    img = Image.new("RGBA", (W, H))
    for y in range(H):
        t = y / (H - 1)
        colour = mix(top, bottom, t ** 0.9)
        img.paste(colour + (255,), (0, y, W, y + 1))
    return img


def _hills(c, base_y, amp, colour, phase, waves=2.0):
    pts = [(0, H)]
    for i in range(81):
        x = W * i / 80
        y = base_y - amp * (0.6 * math.sin(phase + x / W * math.pi * waves) + 0.4 * math.sin(phase * 1.7 + x / W * math.pi * waves * 2.3))
        pts.append((x, y))
    pts.append((W, H))
    c.poly(pts, colour)


def _cloud(c, x, y, s, colour):
    for dx, dy, r in ((0, 0, 1.0), (-1.1, 0.35, 0.7), (1.15, 0.3, 0.75), (0.45, -0.45, 0.8), (-0.5, -0.3, 0.65)):
        c.circle(x + dx * s, y + dy * s, r * s, colour)
    c.rrect(x - 1.7 * s, y + 0.1 * s, x + 1.8 * s, y + 1.0 * s, 0.45 * s, colour)


def background():
    img = _sky((255, 214, 168), (255, 242, 222))
    c = Canvas(W, H)
    for r, a in ((150, 40), (110, 50), (74, 70)):
        c.circle(90, 70, r, (255, 246, 205, a))
    _cloud(c, 700, 70, 22, (255, 250, 240, 200))
    _cloud(c, 560, 140, 14, (255, 250, 240, 150))
    _cloud(c, 330, 50, 16, (255, 250, 240, 160))
    _hills(c, 400, 22, (214, 220, 160), 0.6)
    _hills(c, 440, 18, (190, 208, 136), 2.2, 2.6)
    # a branch from the left edge that the string column hangs on
    _branch(c, [(-10, 318), (60, 306), (120, 312), (178, 298)], 9, [(40, -70), (92, -115), (140, -60), (70, 40), (150, 120)], 11)
    out = c.finish()
    img.alpha_composite(out)
    return img.convert("RGB")


def menu_background():
    img = _sky((255, 200, 150), (255, 238, 210))
    c = Canvas(W, H)
    _cloud(c, 520, 60, 24, (255, 250, 240, 210))
    _cloud(c, 250, 110, 16, (255, 250, 240, 170))
    _cloud(c, 760, 200, 14, (255, 250, 240, 160))
    _hills(c, 390, 30, (220, 214, 150), 1.2)
    _hills(c, 430, 26, (184, 204, 128), 3.0, 2.4)
    _hills(c, 470, 14, (150, 186, 104), 0.3, 3.1)
    # the branch the nest sits on
    _branch(c, [(-10, 366), (80, 356), (170, 360), (250, 342)], 14, [(24, -110), (206, -70), (236, 50), (120, 70), (250, -20)], 15)
    img.alpha_composite(c.finish())
    return img.convert("RGB")


def _branch(c, points, width, leaves, leaf_size):
    """A branch along points; leaves: (x along the branch, angle), each leaf
    growing from the branch at that x."""
    c.line([(x, y + width * 0.18) for x, y in points], P.WOOD_DARK, width)
    c.line(points, P.WOOD, width * 0.65)
    for x, angle in leaves:
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            if x0 <= x <= x1:
                y = y0 + (y1 - y0) * (x - x0) / (x1 - x0)
                break
        a = math.radians(angle)
        _leaf(c, x + leaf_size * math.cos(a), y + leaf_size * math.sin(a), leaf_size, angle, P.LEAF)


def _leaf(c, x, y, size, angle, colour):
    a = math.radians(angle)
    pts = []
    for i in range(25):
        t = math.pi * 2 * i / 24
        lx, ly = size * math.cos(t), size * 0.45 * math.sin(t) * (1 - 0.35 * math.cos(t))
        pts.append((x + lx * math.cos(a) - ly * math.sin(a), y + lx * math.sin(a) + ly * math.cos(a)))
    c.poly(pts, colour, mix(colour, P.INK, 0.4), 0.8)
    c.line([(x - size * math.cos(a) * 0.8, y - size * math.sin(a) * 0.8), (x + size * math.cos(a) * 0.8, y + size * math.sin(a) * 0.8)], mix(colour, P.INK, 0.3), 1)


def item_bar():
    # the centre slice is (18, 18) to (24, 24): corners up to 18 pixels round
    s = 42
    c = Canvas(s, s)
    c.rrect(0, 0, s, s, 16, (74, 46, 36, 235))
    c.rrect(2.5, 2.5, s - 2.5, s - 2.5, 13.5, (104, 72, 56, 235))
    c.rrect(4.5, 4.5, s - 4.5, s - 4.5, 11.5, (88, 60, 48, 235))
    return c.finish()


def rounded_rectangle():
    # white so the code can tint it; the centre slice is (15, 15) to (23, 23)
    s = 38
    c = Canvas(s, s)
    c.rrect(0, 0, s, s, 14, P.WHITE)
    return c.finish()


def mask_circle():
    s = 128
    c = Canvas(s, s)
    c.rrect(0, 0, s, s, 0, P.WHITE)
    hole = c.layer()
    hole.circle(s / 2, s / 2, s / 2, P.WHITE)
    c.cut(hole)
    return c.finish()


def streak():
    """The finger trail: soft across its width, full along it."""
    w, h = 64, 32
    img = Image.new("RGBA", (w, h))
    for y in range(h):
        v = (y + 0.5) / h
        d = abs(v - 0.5) * 2
        alpha = int(round(255 * max(0.0, 1 - d ** 2.2) ** 1.3))
        for x in range(w):
            u = (x + 0.5) / w
            fade = 1.0 if u < 0.75 else max(0.35, 1 - (u - 0.75) * 2.6)
            img.putpixel((x, y), (255, 255, 255, int(alpha * fade)))
    return img


def feather():
    s = 32
    c = Canvas(s, s)
    shape = c.layer()
    pts = []
    for i in range(33):
        t = math.pi * 2 * i / 32
        x = 13 * math.cos(t)
        y = 5.5 * math.sin(t) * (1 - 0.4 * math.cos(t))
        a = math.radians(-40)
        pts.append((16 + x * math.cos(a) - y * math.sin(a), 16 + x * math.sin(a) + y * math.cos(a)))
    shape.poly(pts, P.WHITE)
    shape.outline((176, 160, 150), 1.1)
    c.over(shape)
    c.line([(7, 25), (25, 7.5)], (190, 176, 166), 1.3)
    return c.finish()


def leaf():
    s = 32
    c = Canvas(s, s)
    _leaf(c, 16, 16, 13, -35, (245, 245, 235))
    return c.finish()


def icon():
    """The program's icon for desktops and its window: a round bird on a
    rounded square of the menu's sky, with a dark rim."""
    s = 256
    frame = Canvas(s, s)
    frame.rrect(6, 6, s - 6, s - 6, 54, P.INK)
    img = frame.finish()
    inner = Canvas(s, s)
    inner.rrect(13, 13, s - 13, s - 13, 47, P.WHITE)
    img.paste(_sky((255, 200, 150), (255, 238, 210)).resize((s, s)), (0, 0), inner.finish().getchannel("A"))
    img.alpha_composite(draw_bird("orange", 196), (30, 34))
    return img


def images():
    return {
        "Images/icon.png": icon(),
        "Images/background.png": background(),
        "Images/menu-background.png": menu_background(),
        "Images/item-bar.png": item_bar(),
        "Images/rounded-rectangle.png": rounded_rectangle(),
        "Images/mask-circle.png": mask_circle(),
        "Images/streak.png": streak(),
    }


def particle_textures():
    return {
        "Emitters/feather.png": feather(),
        "Emitters/leaf.png": leaf(),
    }
