"""The one palette of the game's pictures: warm, flat, with a dark brown ink."""

from .required import BIRD_COLOURS

INK = (74, 46, 36)
INK_SOFT = (120, 84, 66)
CREAM = (255, 248, 234)
PAPER = (250, 238, 214)
SAND = (240, 217, 180)
SAND_DARK = (219, 188, 144)
WOOD = (190, 128, 78)
WOOD_DARK = (146, 92, 54)
WOOD_LIGHT = (222, 166, 110)
LEAF = (120, 170, 70)
LEAF_DARK = (84, 132, 52)
GOLD = (255, 196, 54)
GOLD_DARK = (212, 140, 22)
GOLD_LIGHT = (255, 232, 140)
BEAK = (255, 186, 48)
CHEEK = (255, 140, 130)
RED = (226, 84, 70)
WHITE = (255, 255, 255)
SKY_TOP = (255, 214, 170)
SKY_BOTTOM = (255, 243, 224)

ORANGE = BIRD_COLOURS["orange"]
GREEN = BIRD_COLOURS["green"]
BLUE = BIRD_COLOURS["blue"]
PURPLE = BIRD_COLOURS["purple"]
RAINBOW = [ORANGE, (236, 190, 40), GREEN, BLUE, PURPLE]

# The birds' own tones. Each bird keeps the hue of its display colour but has a
# lightness of its own, far from the others' (CIELAB L* of the body: purple 11,
# blue 37, orange 62, green 93), so that the four tell apart in grey and to
# eyes that confuse red with green or blue with yellow. The shapes that mark a
# bird (crest, plume, forked tail) are in its body's tones; the marks inside the
# belly stand out by lightness: light spots on the dark blue, dark stripes on
# the light green.
BIRD_TONES = {
    "purple": {"body": (55, 0, 70), "wing": (87, 8, 107), "belly": (67, 2, 85), "mark": (55, 0, 70)},
    "blue": {"body": (2, 95, 117), "wing": (4, 75, 93), "belly": (0, 106, 130), "mark": (147, 207, 230)},
    "orange": {"body": (239, 114, 1), "wing": (207, 98, 1), "belly": (248, 162, 105), "mark": (215, 102, 2)},
    "green": {"body": (197, 252, 116), "wing": (179, 243, 89), "belly": (244, 255, 224), "mark": (150, 203, 74)},
    "omni": {"body": WHITE, "wing": (214, 206, 220), "belly": (246, 242, 250), "mark": GOLD},
}
