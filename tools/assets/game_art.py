"""Frames of the round's sheet.

Sizes follow the play screen's layout: the 7 x 7 board stands at (245, 0.5)
with a one-pixel rim, so a bird is 68 pixels wide and the board 7 x 68 + 2;
the string column sits on the tip bar at (160, 59); the clock's dial is as
wide as the 68-pixel hole the tutorial cuts around it.
"""

import math

from . import art
from . import palette as P
from .birds import draw_bird
from .draw import Canvas, darker, mix
from .fonts import display_font

CELL = 68
BOARD = 7 * CELL + 2


def board():
    c = Canvas(BOARD, BOARD)
    c.rrect(0, 0, BOARD, BOARD, 14, P.SAND_DARK)
    c.rrect(1, 1, BOARD - 1, BOARD - 1, 13, P.SAND)
    for x in range(7):
        for y in range(7):
            x0, y0 = 1 + x * CELL, 1 + y * CELL
            tone = P.PAPER if (x + y) % 2 == 0 else mix(P.PAPER, P.SAND, 0.45)
            c.rrect(x0 + 3, y0 + 4, x0 + CELL - 3, y0 + CELL - 2, 11, darker(P.SAND, 0.08))
            c.rrect(x0 + 3, y0 + 3, x0 + CELL - 3, y0 + CELL - 3, 11, tone)
    return c.finish()


def clock_bg():
    c = Canvas(CELL, CELL)
    m = CELL / 2
    c.circle(m, m, 33, P.INK)
    c.circle(m, m, 31, P.SAND_DARK)
    c.circle(m, m, 24.5, P.INK_SOFT)
    c.circle(m, m, 23.5, P.CREAM)
    for i in range(12):
        a = math.radians(i * 30)
        r0, r1 = (19.5, 22) if i % 3 else (17.5, 22)
        c.line([(m + r0 * math.cos(a), m + r0 * math.sin(a)), (m + r1 * math.cos(a), m + r1 * math.sin(a))], P.SAND_DARK, 1.6)
    return c.finish()


def clock_fg():
    c = Canvas(CELL, CELL)
    m = CELL / 2
    c.ring(m, m, 30.5, 25, (240, 146, 44))
    shine = c.layer()
    shine.ring(m, m, 29.5, 27.5, (255, 214, 150))
    shine.cut(_half(m, lower=True))
    c.over(shine)
    return c.finish()


def _half(m, lower):
    h = Canvas(CELL, CELL)
    if lower:
        h.rrect(0, m, CELL, CELL, 0, P.WHITE)
    else:
        h.rrect(0, 0, CELL, m, 0, P.WHITE)
    return h


def infinity():
    w, h = 40, 22
    c = Canvas(w, h)
    pts = []
    for i in range(97):
        t = 2 * math.pi * i / 96
        d = 1 + math.sin(t) ** 2
        pts.append((w / 2 + 15.5 * math.cos(t) / d, h / 2 + 15.5 * math.sin(t) * math.cos(t) / d))
    c.line(pts, P.INK, 6.2)
    c.line(pts, (240, 146, 44), 3.0)
    return c.finish()


def score_total():
    c = Canvas(40, 40)
    c.circle(20, 20, 18, P.INK)
    c.circle(20, 20, 16, P.CREAM)
    star = c.layer()
    star.poly(art.star_points(20, 21, 13, 5.6), P.GOLD)
    star.outline(P.INK, 1.8)
    c.over(star)
    c.ellipse(16, 15.5, 3, 1.8, (255, 255, 255, 200))
    return c.finish()


def tip_bar():
    w, h = 80, 244
    c = Canvas(w, h)
    c.rrect(3, 3, w - 3, h - 3, 22, P.WOOD, P.INK, 2.5)
    c.rrect(7, 7, w - 7, h - 7, 18, (255, 244, 224))
    # the slot of the next bird, then the three that follow
    c.circle(40, 56, 31, P.GOLD_LIGHT)
    c.ring(40, 56, 31, 28.5, P.GOLD)
    for y in (107, 151, 195):
        c.circle(40, y, 21.5, mix(P.PAPER, P.SAND, 0.6))
    for y in (81.5, 129, 173):
        c.circle(40, y, 1.8, P.SAND_DARK)
    return c.finish()


def title():
    c = art.lettering(200, 60, "Perch", display_font(), 46, P.CREAM, stroke=3.2, dy=-2)
    return c.finish()


def ready():
    return art.lettering(300, 110, "Ready?", display_font(), 72, (255, 214, 86), stroke=5).finish()


def go():
    return art.lettering(220, 120, "Go!", display_font(), 92, (152, 214, 64), stroke=5.5, shadow=(70, 130, 30)).finish()


def sliding_finger():
    """A gloved hand whose index finger points up and to the left; the tip
    sits at 16 % across and 17 % down, where the tutorial anchors it."""
    big = Canvas(120, 140)
    hand = big.layer()
    glove, shade = P.WHITE, (214, 210, 224)
    hand.rrect(44, 10, 62, 80, 9, glove)  # index finger
    for x0, top in ((60, 50), (74, 54), (86, 60)):
        hand.rrect(x0, top, x0 + 16, top + 30, 8, glove)
    hand.rrect(40, 58, 102, 112, 18, glove)  # palm
    hand.poly([(42, 70), (24, 58), (18, 66), (34, 92), (46, 96)], glove)  # thumb
    hand.rrect(50, 106, 96, 126, 5, (240, 146, 44))  # cuff
    hand.outline(P.INK, 3.2)
    big.over(hand)
    lines = big.layer()
    for x in (74, 88):
        lines.line([(x, 62), (x, 74)], shade, 2.5)
    lines.line([(52, 97), (90, 101)], shade, 3)
    big.over(lines)
    turn = 30
    turned = big.rotated(turn, centre=(60, 70)).finish()
    a = math.radians(-turn)
    tx, ty = 53 - 60, 7.5 - 70
    tip = (60 + tx * math.cos(a) - ty * math.sin(a), 70 + tx * math.sin(a) + ty * math.cos(a))
    x0, y0, x1, y1 = turned.getbbox()
    w, h = 64, 76
    target = (0.16 * w, 0.17 * h)
    scale = min((w - 1 - target[0]) / (x1 - tip[0]), (h - 1 - target[1]) / (y1 - tip[1]), target[0] / max(1, tip[0] - x0), target[1] / max(1, tip[1] - y0))
    small = turned.resize((int(round(120 * scale)), int(round(140 * scale))), resample=3)
    plate = Canvas(w, h).finish()
    pos = (int(round(target[0] - tip[0] * scale)), int(round(target[1] - tip[1] * scale)))
    layer = plate.copy()
    layer.paste(small, pos)
    return layer


def frames():
    f = {}
    for kind in ("orange", "green", "blue", "purple", "omni"):
        f[f"bird-{kind}.png"] = draw_bird(kind, CELL)
    f["board.png"] = board()
    f["clock-bg.png"] = clock_bg()
    f["clock-fg.png"] = clock_fg()
    f["infinity.png"] = infinity()
    f["score-total.png"] = score_total()
    f["tip-bar.png"] = tip_bar()
    f["title.png"] = title()
    f["ready.png"] = ready()
    f["go.png"] = go()
    f["button-pause.png"] = art.round_button(56, icon=art.icon_pause)
    f["button-store.png"] = art.round_button(56, icon=art.icon_bag)
    f["button-restart.png"] = art.round_button(88, icon=art.icon_restart, border=3)
    f["button-home.png"] = art.round_button(88, icon=art.icon_home, border=3)
    f["button-resume.png"] = art.round_button(88, icon=art.icon_play, border=3)
    f["sliding-finger.png"] = sliding_finger()
    return f
