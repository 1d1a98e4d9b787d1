"""Packs frames into one texture per sheet and writes the sheet's property list.

A plain shelf packer: frames sorted by height (then name) fill rows left to
right; every frame keeps 2 pixels of clear space around it so filtering never
reaches a neighbour. Frames are stored untrimmed and unrotated. The texture is
the smallest power-of-two rectangle that holds the rows.
"""

import plistlib

from PIL import Image

from .draw import bleed

PADDING = 2
WIDTHS = (256, 512, 1024, 2048)


def _next_pow2(n):
    p = 1
    while p < n:
        p *= 2
    return p


def _shelves(sizes, width):
    """Places (name, w, h) items; answers ({name: (x, y)}, used height) or None."""
    x = y = PADDING
    shelf = 0
    spots = {}
    for name, w, h in sizes:
        if w + 2 * PADDING > width:
            return None
        if x + w + PADDING > width:
            x = PADDING
            y += shelf + PADDING
            shelf = 0
        spots[name] = (x, y)
        x += w + PADDING
        shelf = max(shelf, h)
    return spots, y + shelf + PADDING


def pack(frames):
    """frames: {name: RGBA image}. Answers (texture, {name: (x, y, w, h)})."""
    sizes = sorted(((n, im.size[0], im.size[1]) for n, im in frames.items()), key=lambda t: (-t[2], -t[1], t[0]))
    best = None
    for width in WIDTHS:
        placed = _shelves(sizes, width)
        if placed is None:
            continue
        spots, height = placed
        area = width * _next_pow2(height)
        if best is None or area < best[0]:
            best = (area, width, _next_pow2(height), spots)
    _, width, height, spots = best
    texture = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    rects = {}
    for name, (x, y) in spots.items():
        im = frames[name]
        texture.paste(im, (x, y))
        rects[name] = (x, y, im.size[0], im.size[1])
    return bleed(texture), rects


def sheet_plist(rects, texture_name):
    frames = {}
    for name, (x, y, w, h) in rects.items():
        frames[name] = {
            "rect": f"{{{{{x},{y}}},{{{w},{h}}}}}",
            "offset": "{0,0}",
            "rotated": False,
            "sourceSize": f"{{{w},{h}}}",
        }
    body = {"frames": frames, "metadata": {"textureFileName": texture_name, "version": 1}}
    return plistlib.dumps(body, fmt=plistlib.FMT_XML, sort_keys=True)
