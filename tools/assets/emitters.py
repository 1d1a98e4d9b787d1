"""Particle emitters, in the emitter property-list format of Resources/FORMATS.md."""

import plistlib


def _rgba(r, g, b, a):
    return f"{r},{g},{b},{a}"


# A puff of white feathers where a bird vanishes: short, falls a little.
VANISH = {
    "texture": "feather.png",
    "maxParticles": 16,
    "duration": 0.08,
    "emissionRate": 200,
    "life": 0.55,
    "lifeVariance": 0.15,
    "speed": 120,
    "speedVariance": 40,
    "angle": 90,
    "angleVariance": 180,
    "gravity": "{0,-260}",
    "positionVariance": "{14,14}",
    "startColor": _rgba(255, 252, 244, 255),
    "startColorVariance": _rgba(0, 6, 24, 0),
    "endColor": _rgba(255, 244, 226, 0),
    "endColorVariance": _rgba(0, 0, 0, 0),
    "startSize": 17,
    "startSizeVariance": 5,
    "endSize": 10,
    "endSizeVariance": 3,
    "spin": 0,
    "spinVariance": 360,
    "additive": "0",
}

# Leaves that drift across the play screen behind everything, for ever. The
# system sits at the screen's lower left corner; the leaves start along its
# left edge and float rightwards and a little up.
DANCE_IN_THE_WIND = {
    "texture": "leaf.png",
    "maxParticles": 26,
    "duration": -1,
    "emissionRate": 1.7,
    "life": 15,
    "lifeVariance": 4,
    "speed": 58,
    "speedVariance": 18,
    "angle": 12,
    "angleVariance": 16,
    "gravity": "{3,-2}",
    "positionVariance": "{30,480}",
    "startColor": _rgba(168, 196, 92, 220),
    "startColorVariance": _rgba(40, 30, 30, 30),
    "endColor": _rgba(222, 170, 80, 0),
    "endColorVariance": _rgba(20, 30, 20, 0),
    "startSize": 18,
    "startSizeVariance": 6,
    "endSize": 14,
    "endSizeVariance": 4,
    "spin": 30,
    "spinVariance": 70,
    "additive": "0",
}

EMITTERS = {
    "Emitters/vanish.plist": VANISH,
    "Emitters/dance-in-the-wind.plist": DANCE_IN_THE_WIND,
}


def emitter_plist(values):
    return plistlib.dumps(values, fmt=plistlib.FMT_XML, sort_keys=True)
