"""Frames of the store's sheet, which also holds the item pictures of the
round's item bar.

Items are 56 pixels wide so that the item bar at (763, 239) stays clear of the
board. Their art keeps the lower right corner free: the item's amount is
written there in a light colour over the dark bar. The card is drawn at the
size that, scaled by 1.3 inside the store's 1.1 card node, frames the card's
labels and leaves room for the arrows at 242 and 558.
"""

import math

from . import art
from . import palette as P
from .draw import Canvas, darker, lighter, mix

ITEM = 56
# The stop watch turns its hand about this point of its pictures.
WATCH_PIVOT = (0.45 * ITEM, (1 - 0.43) * ITEM)
BADGE = (27, 27, 24)


def _badge(c, face=P.CREAM):
    x, y, r = BADGE
    c.circle(x, y + 1.2, r + 2.4, P.INK)
    c.circle(x, y, r + 2.4, P.INK)
    c.circle(x, y, r, darker(face, 0.1))
    c.circle(x, y - 1.2, r - 1.5, face)


def _watch_body(c):
    px, py = WATCH_PIVOT
    body = c.layer()
    body.rrect(px - 4, py - 27.5, px + 4, py - 20, 2.5, P.WOOD_LIGHT)  # crown
    body.rrect(px - 7, py - 30, px + 7, py - 25.5, 2.2, P.WOOD_LIGHT)
    body.poly([(px + 13, py - 19), (px + 18, py - 24), (px + 21.5, py - 20.5), (px + 16.5, py - 15.5)], P.WOOD_LIGHT)
    body.circle(px, py, 20.5, (240, 146, 44))
    body.outline(P.INK, 2.3)
    c.over(body)
    c.circle(px, py, 16.5, P.INK_SOFT)
    c.circle(px, py, 15.5, P.CREAM)
    for i in range(12):
        a = math.radians(i * 30)
        r0 = 11.5 if i % 3 else 10
        c.line([(px + r0 * math.cos(a), py + r0 * math.sin(a)), (px + 13.5 * math.cos(a), py + 13.5 * math.sin(a))], P.SAND_DARK, 1.4)
    c.ellipse(px - 6, py - 8, 4, 2.2, (255, 255, 255, 200))


def _watch_hand(c, colour, angle_deg):
    px, py = WATCH_PIVOT
    a = math.radians(angle_deg - 90)
    tip = (px + 12.5 * math.cos(a), py + 12.5 * math.sin(a))
    c.line([(px, py), tip], P.INK, 4.4)
    c.line([(px, py), tip], colour, 2.2)
    c.circle(px, py, 3.1, P.INK)
    c.circle(px, py, 1.8, colour)


def stop_watch():
    c = Canvas(ITEM, ITEM)
    _watch_body(c)
    _watch_hand(c, P.INK_SOFT, 0)
    hand = c.layer()
    a = math.radians(120 - 90)
    px, py = WATCH_PIVOT
    hand.line([(px, py), (px + 9 * math.cos(a), py + 9 * math.sin(a))], P.INK, 3.2)
    c.over(hand)
    return c.finish()


def stop_watch_bg():
    c = Canvas(ITEM, ITEM)
    _watch_body(c)
    return c.finish()


def stop_watch_fg():
    # white, so that the tint the item gives it shows as it is
    c = Canvas(ITEM, ITEM)
    _watch_hand(c, P.WHITE, 0)
    return c.finish()


def cut_tail():
    c = Canvas(ITEM, ITEM)
    _badge(c)
    x, y, _ = BADGE
    steel = (222, 228, 236)
    blades = c.layer()
    blades.poly([(x - 4, y + 3), (x + 17, y - 12), (x + 18.5, y - 9), (x - 1, y + 6)], steel)
    blades.poly([(x - 4, y - 3), (x + 17, y + 12), (x + 15, y + 14.5), (x - 7, y + 1)], steel)
    blades.outline(P.INK, 1.7)
    c.over(blades)
    handles = c.layer()
    for hy in (-7.5, 7.5):
        handles.ring(x - 10, y + hy, 7, 3.6, P.RED)
    handles.line([(x - 5, y - 4.5), (x - 1, y - 1)], P.RED, 3)
    handles.line([(x - 5, y + 4.5), (x - 1, y + 1)], P.RED, 3)
    handles.outline(P.INK, 1.7)
    c.over(handles)
    c.circle(x - 1, y, 2, P.INK)
    return c.finish()


def _egg(c, cx, cy, rx, ry, shell, band=True):
    egg = c.layer()
    pts = []
    for i in range(72):
        t = 2 * math.pi * i / 72
        r_y = ry * (1.0 if math.sin(t) > 0 else 1.0)
        squash = 1 - 0.18 * (1 - math.sin(t)) / 2  # narrower at the top
        pts.append((cx + rx * math.cos(t) * squash, cy + r_y * math.sin(t) * 0.98 + 2))
    egg.poly(pts, shell)
    egg.outline(P.INK, 2.0)
    c.over(egg)
    if band:
        zig = []
        for i in range(9):
            zig.append((cx - rx * 0.92 + i * rx * 0.23, cy + (0 if i % 2 == 0 else -4)))
        for j, colour in enumerate((P.ORANGE, P.GREEN, P.BLUE)):
            c.line([(px, py + 1 + j * 3.0) for px, py in zig], colour, 2.2)
    c.ellipse(cx - rx * 0.36, cy - ry * 0.45, rx * 0.22, ry * 0.14, (255, 255, 255, 210))


def omni_egg():
    c = Canvas(ITEM, ITEM)
    _badge(c)
    x, y, _ = BADGE
    _egg(c, x, y - 1, 12, 16, P.WHITE)
    return c.finish()


def omni_egg_fg():
    """The egg that flies onto a bird of the string, glowing."""
    c = Canvas(ITEM, ITEM)
    glow = c.layer()
    for i, colour in enumerate(P.RAINBOW):
        a0 = -90 + i * 72
        glow.arc_line(ITEM / 2, ITEM / 2, 22, a0, a0 + 72, colour + (200,), 4)
    c.over(glow)
    _egg(c, ITEM / 2, ITEM / 2 - 1, 13, 17, P.WHITE)
    sparkle = c.layer()
    for sx, sy, r in ((44, 13, 5), (12, 42, 3.8)):
        sparkle.poly(art.star_points(sx, sy, r, r * 0.35, points=4, turn=0), P.GOLD_LIGHT)
    sparkle.outline(P.GOLD_DARK, 0.8)
    c.over(sparkle)
    return c.finish()


def card():
    w, h = 160, 184
    c = Canvas(w, h)
    face = (96, 64, 54)
    c.rrect(2, 3, w - 2, h - 1, 16, P.INK)
    c.rrect(2, 2, w - 2, h - 2, 16, P.INK)
    c.rrect(4.5, 4.5, w - 4.5, h - 4.5, 13.5, lighter(face, 0.18))
    c.rrect(7, 7, w - 7, h - 7, 11, face)
    # picture slot, top left; price strip at the bottom
    c.circle(38.5, 41, 25, darker(face, 0.22))
    c.circle(38.5, 40, 23.5, mix(face, P.SAND, 0.25))
    c.rrect(14, 150, w - 14, 176, 11, darker(face, 0.22))
    c.rrect(14, 72, w - 14, 74, 1, lighter(face, 0.12))
    return c.finish()


def coin_cost():
    c = Canvas(26, 26)
    art.coin(c, 13, 13, 10.5)
    return c.finish()


def coin_total():
    c = Canvas(40, 40)
    art.coin(c, 15, 24, 11.5)
    art.coin(c, 24, 17, 13.5)
    return c.finish()


def button_buy():
    return art.pill(124, 48, P.GREEN)


def button_triangle():
    w, h = 24, 28
    c = Canvas(w, h)
    t = c.layer()
    t.poly([(5, 5), (20, 14), (5, 23)], P.CREAM)
    t.outline(P.INK, 2.2)
    c.over(t)
    return c.finish()


def arrow():
    """Points to the right; white, since the code tints it."""
    w, h = 48, 30
    c = Canvas(w, h)
    a = c.layer()
    a.poly([(4, 11), (27, 11), (27, 4), (44, 15), (27, 26), (27, 19), (4, 19)], P.WHITE)
    a.outline((70, 70, 70), 2.2)
    c.over(a)
    return c.finish()


def frames():
    return {
        "card.png": card(),
        "item-stop-watch.png": stop_watch(),
        "item-cut-tail.png": cut_tail(),
        "item-omni-egg.png": omni_egg(),
        "item-stop-watch-bg.png": stop_watch_bg(),
        "item-stop-watch-fg.png": stop_watch_fg(),
        "item-omni-egg-fg.png": omni_egg_fg(),
        "coin-cost.png": coin_cost(),
        "coin-total.png": coin_total(),
        "button-arrow.png": art.round_button(44, icon=art.icon_up),
        "button-back.png": art.round_button(56, icon=art.icon_back),
        "button-buy.png": button_buy(),
        "button-earn.png": art.round_button(56, face=P.GOLD_LIGHT, icon=art.icon_earn),
        "button-triangle.png": button_triangle(),
        "arrow.png": arrow(),
    }
