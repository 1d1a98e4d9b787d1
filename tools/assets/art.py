"""Shared pieces of the pictures: round buttons, pills, lettering, icons."""

import math

from . import palette as P
from .draw import Canvas, darker, lighter


def star_points(cx, cy, r_out, r_in, points=5, turn=-90):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + i * 180.0 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def round_button(size, face=P.CREAM, icon=None, ink=P.INK, border=2.5):
    """A round, slightly raised button; icon(canvas, cx, cy, r) draws on it."""
    c = Canvas(size, size)
    cx = cy = size / 2
    r = size / 2 - border - 1.5
    c.circle(cx, cy + 1.5, r + border, ink)
    c.circle(cx, cy, r + border, ink)
    body = c.layer()
    body.circle(cx, cy, r, darker(face, 0.16))
    body.circle(cx, cy - r * 0.1, r * 0.93, face)
    body.ellipse(cx - r * 0.32, cy - r * 0.5, r * 0.32, r * 0.18, lighter(face, 0.6) + (190,))
    c.over(body)
    if icon is not None:
        layer = c.layer()
        icon(layer, cx, cy - r * 0.06, r)
        c.over(layer)
    return c.finish()


def pill(w, h, face, ink=P.INK, border=2.5):
    """A wide rounded button."""
    c = Canvas(w, h)
    r = h / 2 - border - 1
    x0, y0, x1, y1 = border + 0.5, border + 0.5, w - border - 0.5, h - border - 2
    c.rrect(x0, y0 + 1.5, x1, y1 + 1.5, r, ink, ink, border)
    c.rrect(x0, y0, x1, y1, r, ink, ink, border)
    c.rrect(x0, y0, x1, y1, r, darker(face, 0.18))
    c.rrect(x0, y0, x1, y1 - 3, r, face)
    c.rrect(x0 + r * 0.7, y0 + 3.5, x1 - r * 0.7, y0 + (y1 - y0) * 0.3, (y1 - y0) * 0.13, lighter(face, 0.4) + (90,))
    return c.finish()


def _lettering_layers(w, h, text, font_path, size, fill, ink, stroke, shadow, pad):
    c = Canvas(w + 2 * pad, h + 2 * pad)
    x, y = c.w / 2, c.h / 2
    back = c.layer()
    back.text(x, y + stroke * 0.9, text, font_path, size, ink, stroke=stroke, stroke_fill=ink)
    c.over(back)
    front = c.layer()
    front.text(x, y, text, font_path, size, fill, stroke=stroke, stroke_fill=ink)
    c.over(front)
    if shadow is not None:
        mid = c.layer()
        mid.text(x, y + stroke * 0.45, text, font_path, size, shadow)
        c.over(mid)
        top = c.layer()
        top.text(x, y - stroke * 0.15, text, font_path, size, fill)
        c.over(top)
    return c


def lettering(w, h, text, font_path, size, fill, ink=P.INK, stroke=4.0, shadow=P.ORANGE, dy=0.0, margin=3):
    """Outlined lettering with a drop below, its ink centred in w x h and
    shrunk until it fits inside the margin."""
    from .draw import SUPER

    pad = max(w, h)
    while True:
        big = _lettering_layers(w, h, text, font_path, size, fill, ink, stroke, shadow, pad)
        x0, y0, x1, y1 = big.image.getchannel("A").getbbox()
        ink_w, ink_h = (x1 - x0) / SUPER, (y1 - y0) / SUPER
        room_w, room_h = w - 2 * margin, h - 2 * margin
        if (ink_w <= room_w and ink_h <= room_h) or size <= 6:
            break
        size = max(6, int(size * min(room_w / ink_w, room_h / ink_h)))
    out = Canvas(w, h)
    left = int(round((w * SUPER - (x1 - x0)) / 2))
    top = int(round((h * SUPER - (y1 - y0)) / 2 + dy * SUPER))
    out.image.alpha_composite(big.image.crop((x0, y0, x1, y1)), (left, top))
    return out


def coin(c, cx, cy, r, ink=P.INK):
    """A gold coin with a feather stamp."""
    c.circle(cx, cy, r + max(1.2, r * 0.12), ink)
    c.circle(cx, cy, r, P.GOLD_DARK)
    c.circle(cx - r * 0.06, cy - r * 0.06, r * 0.9, P.GOLD)
    c.circle(cx - r * 0.06, cy - r * 0.06, r * 0.66, P.GOLD_DARK)
    c.circle(cx - r * 0.06, cy - r * 0.06, r * 0.58, P.GOLD)
    c.poly(star_points(cx - r * 0.06, cy - r * 0.06, r * 0.42, r * 0.18), P.GOLD_LIGHT)
    c.ellipse(cx - r * 0.38, cy - r * 0.42, r * 0.2, r * 0.12, (255, 255, 255, 170))


# -- icons drawn on round buttons ---------------------------------------------

def icon_pause(c, cx, cy, r):
    w, h = r * 0.2, r * 0.52
    for dx in (-r * 0.22, r * 0.22):
        c.rrect(cx + dx - w, cy - h, cx + dx + w, cy + h, w * 0.7, P.INK)


def icon_play(c, cx, cy, r, fill=P.GREEN):
    pts = [(cx - r * 0.3, cy - r * 0.45), (cx + r * 0.5, cy), (cx - r * 0.3, cy + r * 0.45)]
    c.poly(pts, fill, P.INK, r * 0.07)


def icon_home(c, cx, cy, r, fill=P.BLUE):
    roof = [(cx - r * 0.58, cy - r * 0.02), (cx, cy - r * 0.55), (cx + r * 0.58, cy - r * 0.02)]
    c.rrect(cx - r * 0.38, cy - r * 0.12, cx + r * 0.38, cy + r * 0.48, r * 0.06, fill, P.INK, r * 0.07)
    c.poly(roof, darker(fill, 0.15), P.INK, r * 0.07)
    c.rrect(cx - r * 0.1, cy + r * 0.14, cx + r * 0.1, cy + r * 0.48, r * 0.04, P.CREAM, P.INK, r * 0.05)


def icon_restart(c, cx, cy, r, fill=P.ORANGE):
    rr = r * 0.4
    start, end = -40, 250
    c.arc_line(cx, cy, rr, start, end, P.INK, r * 0.27)
    c.arc_line(cx, cy, rr, start, end, fill, r * 0.13)
    a = math.radians(start)
    px, py = cx + rr * math.cos(a), cy + rr * math.sin(a)
    tx, ty = math.sin(a), -math.cos(a)  # travel direction at the start end
    nx, ny = math.cos(a), math.sin(a)
    head = [
        (px + tx * r * 0.34, py + ty * r * 0.34),
        (px + nx * r * 0.27 - tx * r * 0.04, py + ny * r * 0.27 - ty * r * 0.04),
        (px - nx * r * 0.27 - tx * r * 0.04, py - ny * r * 0.27 - ty * r * 0.04),
    ]
    c.poly(head, fill, P.INK, r * 0.06)


def icon_bag(c, cx, cy, r, fill=P.ORANGE):
    c.arc_line(cx, cy - r * 0.2, r * 0.22, 180, 360, P.INK, r * 0.12)
    pts = [(cx - r * 0.46, cy - r * 0.16), (cx + r * 0.46, cy - r * 0.16), (cx + r * 0.38, cy + r * 0.5), (cx - r * 0.38, cy + r * 0.5)]
    c.poly(pts, fill, P.INK, r * 0.07)
    c.circle(cx, cy + r * 0.17, r * 0.14, P.GOLD)


def icon_back(c, cx, cy, r, fill=P.ORANGE):
    pts = [
        (cx - r * 0.5, cy),
        (cx - r * 0.05, cy - r * 0.42),
        (cx - r * 0.05, cy - r * 0.16),
        (cx + r * 0.45, cy - r * 0.16),
        (cx + r * 0.45, cy + r * 0.16),
        (cx - r * 0.05, cy + r * 0.16),
        (cx - r * 0.05, cy + r * 0.42),
    ]
    c.poly(pts, fill, P.INK, r * 0.07)


def icon_up(c, cx, cy, r, fill=P.ORANGE):
    pts = [(cx, cy - r * 0.42), (cx + r * 0.42, cy + r * 0.12), (cx + r * 0.16, cy + r * 0.12), (cx + r * 0.16, cy + r * 0.42),
           (cx - r * 0.16, cy + r * 0.42), (cx - r * 0.16, cy + r * 0.12), (cx - r * 0.42, cy + r * 0.12)]
    c.poly(pts, fill, P.INK, r * 0.08)


def icon_gear(c, cx, cy, r, fill=P.WOOD_LIGHT):
    teeth = 8
    pts = []
    for i in range(teeth * 4):
        a = math.radians(i * 360.0 / (teeth * 4) + 360.0 / (teeth * 8))
        rr = r * (0.56 if (i // 2) % 2 == 0 else 0.42)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    c.poly(pts, fill, P.INK, r * 0.07)
    c.circle(cx, cy, r * 0.17, P.CREAM, P.INK, r * 0.07)


def icon_earn(c, cx, cy, r):
    coin(c, cx - r * 0.08, cy + r * 0.06, r * 0.42)
    c.rrect(cx + r * 0.28, cy - r * 0.6, cx + r * 0.42, cy - r * 0.12, r * 0.05, P.GREEN, P.INK, r * 0.06)
    c.rrect(cx + r * 0.11, cy - r * 0.43, cx + r * 0.59, cy - r * 0.29, r * 0.05, P.GREEN, P.INK, r * 0.06)
    c.rrect(cx + r * 0.3, cy - r * 0.58, cx + r * 0.4, cy - r * 0.14, r * 0.03, P.GREEN)


def icon_question(c, cx, cy, r, font_path):
    c.text(cx, cy + r * 0.04, "?", font_path, r * 1.25, P.BLUE, stroke=r * 0.07, stroke_fill=P.INK)
