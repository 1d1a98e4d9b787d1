"""Frames of the main menu's sheet, the settings sliders included.

The wheel (drawn 200 wide, shown at 0.9 at (675, 362)) carries the five menu
birds at about 75 pixels from its hub, where the store button sits. The wide
buttons are 48 high, so that four of them with padding 5 stay below the title.
"""

import math

from . import art
from . import palette as P
from .birds import draw_bird
from .draw import Canvas, darker
from .fonts import display_font, label_font
from .store_art import _egg


def menu_title():
    w, h = 360, 100
    c = art.lettering(w, h, "Perch", display_font(), 96, P.CREAM, stroke=5.5, dy=0)
    return c.finish()


def wheel():
    s = 200
    m = s / 2
    c = Canvas(s, s)
    spokes = c.layer()
    for i in range(6):
        a = math.radians(i * 60 + 15)
        spokes.line([(m, m), (m + 74 * math.cos(a), m + 74 * math.sin(a))], P.WOOD_DARK, 7)
    spokes.outline(P.INK, 2)
    c.over(spokes)
    rim = c.layer()
    rim.ring(m, m, 92, 70, P.WOOD)
    rim.outline(P.INK, 2.5)
    c.over(rim)
    c.ring(m, m, 88, 74, P.WOOD_LIGHT)
    for i in range(12):
        a = math.radians(i * 30)
        c.circle(m + 81 * math.cos(a), m + 81 * math.sin(a), 3.2, P.WOOD_DARK)
    hub = c.layer()
    hub.circle(m, m, 22, P.WOOD)
    hub.outline(P.INK, 2.5)
    c.over(hub)
    return c.finish()


def shinning():
    s = 220
    m = s / 2
    c = Canvas(s, s)
    rays = c.layer()
    for i in range(14):
        a0 = math.radians(i * 360 / 14)
        a1 = math.radians(i * 360 / 14 + 11)
        rays.poly([(m, m), (m + 112 * math.cos(a0), m + 112 * math.sin(a0)), (m + 112 * math.cos(a1), m + 112 * math.sin(a1))], (255, 236, 160, 120))
    # fade the rays towards their ends
    fade = Canvas(s, s)
    for r in range(110, 0, -2):
        fade.circle(m, m, r, (255, 255, 255, int(255 * (1 - r / 110) ** 0.8)))
    rays.clip(fade)
    c.over(rays)
    for r in range(70, 0, -2):
        c.circle(m, m, r, (255, 246, 200, int(150 * (1 - r / 70) ** 1.4)))
    return c.finish()


def eggs():
    w, h = 130, 92
    c = Canvas(w, h)
    _egg(c, 40, 42, 17, 22, (250, 240, 222), band=False)
    _egg(c, 90, 42, 17, 22, (206, 232, 240), band=False)
    for x, y in ((84, 32), (95, 46), (86, 52), (97, 34), (90, 40)):
        c.circle(x, y, 1.7, (110, 160, 180))
    _egg(c, 65, 34, 19, 25, P.WHITE)
    nest = c.layer()
    bowl = [(8, 56)]
    for i in range(25):
        t = math.pi * i / 24
        bowl.append((65 - 57 * math.cos(t), 56 + 30 * math.sin(t)))
    bowl.append((122, 56))
    nest.poly(bowl, P.WOOD)
    nest.rrect(4, 49, 126, 63, 7, P.WOOD_LIGHT)
    nest.outline(P.INK, 2.5)
    c.over(nest)
    weave = c.layer()
    for i in range(11):
        x = 16 + i * 10
        weave.line([(x - 4, 51), (x + 4, 61)], P.WOOD, 2)
    for i in range(9):
        x = 22 + i * 10.5
        weave.line([(x - 5, 68 + (abs(i - 4) * -1.2)), (x + 5, 76 - abs(i - 4) * 1.5)], P.WOOD_DARK, 2)
    c.over(weave)
    return c.finish()


def menu_button():
    return art.pill(224, 48, (222, 124, 52))


def slider_bar():
    # white, since the filled part is this picture tinted
    w, h = 240, 18
    c = Canvas(w, h)
    c.rrect(1.5, 1.5, w - 1.5, h - 1.5, 7.5, (90, 90, 90, 140))
    c.rrect(3, 3, w - 3, h - 3, 6, P.WHITE)
    c.rrect(6, 4, w - 6, 7.5, 2, (255, 255, 255, 255))
    c.rrect(4, h - 7, w - 4, h - 3.5, 3, (232, 232, 232))
    return c.finish()


def slider_thumb():
    s = 34
    c = Canvas(s, s)
    c.circle(s / 2, s / 2 + 1, 14.5, P.INK)
    c.circle(s / 2, s / 2, 14.5, P.INK)
    c.circle(s / 2, s / 2, 12.5, darker(P.CREAM, 0.12))
    c.circle(s / 2, s / 2 - 1, 11.5, P.CREAM)
    c.circle(s / 2, s / 2 - 1, 5, P.GOLD)
    c.ellipse(s / 2 - 4, s / 2 - 6.5, 3.5, 2, (255, 255, 255, 220))
    return c.finish()


def icon_trophy(c, cx, cy, r):
    """A cup on a stand: the best scores."""
    c.arc_line(cx - r * 0.34, cy - r * 0.2, r * 0.16, 90, 270, P.INK, r * 0.09)
    c.arc_line(cx + r * 0.34, cy - r * 0.2, r * 0.16, -90, 90, P.INK, r * 0.09)
    cup = [(cx - r * 0.36, cy - r * 0.45), (cx + r * 0.36, cy - r * 0.45), (cx + r * 0.2, cy + r * 0.08), (cx - r * 0.2, cy + r * 0.08)]
    c.poly(cup, P.GOLD, P.INK, r * 0.07)
    c.rrect(cx - r * 0.07, cy + r * 0.06, cx + r * 0.07, cy + r * 0.3, r * 0.03, P.GOLD, P.INK, r * 0.06)
    c.rrect(cx - r * 0.28, cy + r * 0.28, cx + r * 0.28, cy + r * 0.42, r * 0.05, P.WOOD_LIGHT, P.INK, r * 0.06)


def frames():
    f = {
        "menu-title.png": menu_title(),
        "wheel.png": wheel(),
    }
    for kind in ("blue", "purple", "orange", "omni", "green"):
        f[f"menu-bird-{kind}.png"] = draw_bird(kind, 60, mood="happy")
    f["menu-button-store.png"] = art.round_button(72, face=P.GOLD_LIGHT, icon=art.icon_bag, border=3)
    f["shinning.png"] = shinning()
    f["eggs.png"] = eggs()
    f["menu-button.png"] = menu_button()
    f["menu-button-setting.png"] = art.round_button(64, icon=art.icon_gear)
    f["menu-button-scores.png"] = art.round_button(64, icon=icon_trophy)
    f["menu-button-tutorial.png"] = art.round_button(64, icon=lambda c, x, y, r: art.icon_question(c, x, y, r, label_font()))
    f["slider-bar.png"] = slider_bar()
    f["slider-thumb.png"] = slider_thumb()
    return f
