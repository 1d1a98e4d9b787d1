"""The sound effects and the music, synthesised, and the sound catalogue."""

import plistlib
import random
import subprocess

from .synth import Buffer, bell, kick, marimba, noise, note, pluck, tone

EFFECT_FILES = {
    "BUTTON": "Sounds/effects/button.wav",
    "MENU_BUTTON": "Sounds/effects/menu-button.wav",
    "PATH_VANISH": "Sounds/effects/path-vanish.wav",
    "ITEM": "Sounds/effects/item.wav",
    "READY_GO": "Sounds/effects/ready-go.wav",
    "ONE_SECOND": "Sounds/effects/one-second.wav",
    "ROUND_BEST": "Sounds/effects/round-best.wav",
    "ROUND_GOOD": "Sounds/effects/round-good.wav",
    "ROUND_BAD": "Sounds/effects/round-bad.wav",
    "BONUS": "Sounds/effects/bonus.wav",
    "TIP": "Sounds/effects/tip.wav",
    "BUY_ITEM": "Sounds/effects/buy-item.wav",
    "BUY_COIN": "Sounds/effects/buy-coin.wav",
    "PAGE_FLIP": "Sounds/effects/page-flip.wav",
}

MUSIC_FILES = ["Sounds/music/morning-perch.ogg", "Sounds/music/evening-breeze.ogg"]


# -- effects ----------------------------------------------------------------

def _button():
    b = Buffer(0.09)
    b.add(0, tone(880, 0.08, "sine", attack=0.001, curve=7, sweep_to=520))
    b.add(0, noise(0.012, 1, lowpass=0.5), 0.25)
    return b


def _menu_button():
    b = Buffer(0.2)
    b.add(0, marimba(note("E5"), 0.18))
    b.add(0.03, marimba(note("B5"), 0.16), 0.6)
    return b


def _path_vanish():
    b = Buffer(0.5)
    b.add(0, noise(0.35, 2, attack=0.02, curve=4, sweep=(0.05, 0.35)), 0.35)
    for i, (f0, f1) in enumerate(((1900, 3100), (2300, 3600), (2100, 3400))):
        b.add(0.04 + i * 0.09, tone(f0, 0.07, "sine", attack=0.004, curve=3, sweep_to=f1), 0.45)
    b.add(0.0, bell(note("G6"), 0.3), 0.25)
    return b


def _item():
    b = Buffer(0.5)
    for i, n in enumerate(("C6", "E6", "G6", "C7")):
        b.add(i * 0.05, bell(note(n), 0.3), 0.5)
    b.add(0, noise(0.4, 3, attack=0.05, curve=4, lowpass=0.9, highpass=0.9), 0.12)
    return b


def _ready_go():
    b = Buffer(1.05)
    b.add(0.0, tone(note("A5"), 0.28, "triangle", attack=0.004, curve=3), 0.6)
    b.add(0.0, bell(note("A5"), 0.3), 0.4)
    for n in ("E6", "A6", "C#7"):
        b.add(0.5, bell(note(n), 0.5), 0.35)
    b.add(0.5, tone(note("E6"), 0.45, "triangle", attack=0.004, curve=3), 0.5)
    return b


def _one_second():
    b = Buffer(0.09)
    b.add(0, tone(1250, 0.06, "sine", attack=0.0005, curve=9, partials=[(1.0, 0.8, 1.0), (2.7, 0.3, 2.0)]))
    b.add(0, noise(0.01, 4, lowpass=0.7), 0.2)
    return b


def _round_best():
    b = Buffer(1.8)
    for i, n in enumerate(("C5", "E5", "G5", "C6")):
        b.add(i * 0.11, marimba(note(n), 0.35))
    for n in ("C6", "E6", "G6"):
        b.add(0.46, bell(note(n), 1.3), 0.5)
        b.add(0.46, tone(note(n) / 2, 1.2, "triangle", attack=0.02, curve=2.5), 0.25)
    for i in range(6):
        b.add(0.5 + i * 0.12, bell(note("C7") * (1 + 0.06 * (i % 3)), 0.25), 0.15)
    return b


def _round_good():
    b = Buffer(1.1)
    for i, n in enumerate(("G5", "C6", "E6")):
        b.add(i * 0.12, marimba(note(n), 0.4))
    b.add(0.36, bell(note("C6"), 0.7), 0.4)
    b.add(0.36, bell(note("G6"), 0.7), 0.3)
    return b


def _round_bad():
    b = Buffer(1.15)
    for i, n in enumerate(("E4", "D#4")):
        b.add(i * 0.3, tone(note(n), 0.3, "triangle", attack=0.01, curve=2), 0.7)
    b.add(0.6, tone(note("D4"), 0.55, "triangle", attack=0.01, curve=2.5, vibrato=0.02, vib_rate=6), 0.7)
    return b


def _bonus():
    b = Buffer(0.65)
    for i in range(6):
        n = "B5" if i % 2 == 0 else "E6"
        b.add(i * 0.075, bell(note(n), 0.18), 0.45)
    b.add(0.45, bell(note("B6"), 0.2), 0.4)
    return b


def _tip():
    b = Buffer(0.45)
    b.add(0, tone(note("A4"), 0.18, "sine", attack=0.02, curve=3, partials=[(1.0, 0.8, 1.0), (2.0, 0.2, 1.5)]), 0.8)
    b.add(0.2, tone(note("F4"), 0.22, "sine", attack=0.02, curve=3, partials=[(1.0, 0.8, 1.0), (2.0, 0.2, 1.5)]), 0.8)
    return b


def _buy_item():
    b = Buffer(0.6)
    b.add(0, noise(0.05, 5, attack=0.001, curve=8, lowpass=0.8), 0.3)
    for i, n in enumerate(("E6", "G#6", "B6")):
        b.add(0.04 + i * 0.06, bell(note(n), 0.4), 0.4)
    return b


def _buy_coin():
    b = Buffer(0.45)
    b.add(0, bell(note("B5"), 0.09), 0.5)
    b.add(0.08, bell(note("E6"), 0.35), 0.5)
    return b


def _page_flip():
    b = Buffer(0.26)
    b.add(0, noise(0.24, 6, attack=0.06, curve=4, sweep=(0.04, 0.4), highpass=0.96), 0.9)
    return b


EFFECTS = {
    "BUTTON": _button,
    "MENU_BUTTON": _menu_button,
    "PATH_VANISH": _path_vanish,
    "ITEM": _item,
    "READY_GO": _ready_go,
    "ONE_SECOND": _one_second,
    "ROUND_BEST": _round_best,
    "ROUND_GOOD": _round_good,
    "ROUND_BAD": _round_bad,
    "BONUS": _bonus,
    "TIP": _tip,
    "BUY_ITEM": _buy_item,
    "BUY_COIN": _buy_coin,
    "PAGE_FLIP": _page_flip,
}


def effect(name):
    b = EFFECTS[name]()
    b.level(0.22)
    return b


# -- music --------------------------------------------------------------------

def _transpose(freq, octaves):
    return freq * 2 ** octaves


def _chord(name):
    """Notes of a chord such as "C", "Am", "Bb" in octave 4."""
    root = name.rstrip("m")
    minor = name.endswith("m")
    base = note(root + "4")
    third = 3 if minor else 4
    return [base, base * 2 ** (third / 12), base * 2 ** (7 / 12)]


def _melody(rnd, chords, beats_per_bar, scale, beat):
    """A singable line: a two-bar motif, echoed, then varied; strong beats land
    on chord tones; it ends on the home note."""
    rhythms = {
        4: [[1, 1, 1, 1], [1.5, 0.5, 1, 1], [1, 0.5, 0.5, 2], [2, 1, 1], [0.5, 0.5, 1, 2], [1, 1, 2]],
        3: [[1, 1, 1], [2, 1], [1.5, 0.5, 1], [1, 0.5, 0.5, 1], [3]],
    }[beats_per_bar]
    events = []
    idx = len(scale) // 2
    motif = [rnd.choice(rhythms) for _ in range(2)]
    for bar, chord in enumerate(chords):
        if bar == len(chords) - 1:
            events.append((bar * beats_per_bar, beats_per_bar, scale.index(min(scale, key=lambda f: abs(f - chord[0] * 2)))))
            break
        pattern = motif[bar % 2] if (bar // 2) % 2 == 0 else rnd.choice(rhythms)
        t = 0.0
        for j, length in enumerate(pattern):
            strong = t == 0 or (beats_per_bar == 4 and t == 2)
            step = rnd.choice([-2, -1, -1, 0, 1, 1, 2])
            idx = max(0, min(len(scale) - 1, idx + step))
            if strong:
                targets = [f * m for f in chord for m in (1, 2, 4)]
                idx = min(range(len(scale)), key=lambda k: min(abs(scale[k] - x) for x in targets) + abs(k - idx) * 0.5)
            if not (j > 0 and rnd.random() < 0.12):
                events.append((bar * beats_per_bar + t, length, idx))
            t += length
    return [(start * beat, length * beat, scale[i]) for start, length, i in events]


def _scale(root_name, steps, low_octave, octaves):
    out = []
    for o in range(octaves):
        for s in steps:
            out.append(note(root_name + str(low_octave)) * 2 ** (o + s / 12))
    return out


def _mix(layers, total, tail):
    """Sums layers {name: (buffer, loudness)} so that each layer's RMS is its
    loudness relative to the others."""
    out = Buffer(total)
    for layer, loudness in layers.values():
        rms = max(1e-9, (sum(v * v for v in layer.data) / len(layer.data)) ** 0.5)
        out.add(0, layer.data, loudness / rms)
    out.fade_out(tail)
    out.normalise(1.0)
    out.soft_limit(0.45)
    out.level(0.25, peak=0.92, window=1.0)
    return out


def morning_perch():
    """Bright, bouncy, 4/4 in C."""
    rnd = random.Random(1001)
    bpm = 104
    beat = 60 / bpm
    chords = ["C", "G", "Am", "F", "C", "G", "F", "C", "Am", "F", "G", "C"]
    bars = len(chords)
    total = bars * 4 * beat + 2.0
    bass, arps, drums, tune = Buffer(total), Buffer(total), Buffer(total), Buffer(total)
    seed = 10
    for bar, name in enumerate(chords[:-1]):
        notes = _chord(name)
        t0 = bar * 4 * beat
        bass.add(t0, pluck(notes[0] / 4, beat * 1.8, seed, brightness=0.0, damping=0.995))
        bass.add(t0 + 2 * beat, pluck(notes[2] / 4, beat * 1.8, seed + 1, brightness=0.0, damping=0.995), 0.8)
        seed += 2
        arp = [notes[0], notes[1], notes[2], notes[1] * 2, notes[2], notes[1], notes[0] * 2, notes[2]]
        for i, f in enumerate(arp):
            arps.add(t0 + i * beat / 2, pluck(f, beat * 1.2, seed, brightness=0.5, damping=0.994), 1.0 if i % 2 == 0 else 0.7)
            seed += 1
        for k in (0, 2):
            drums.add(t0 + k * beat, kick(), 1.0)
        for k in range(4):
            drums.add(t0 + (k + 0.5) * beat, noise(0.05, seed, curve=7, lowpass=0.9, highpass=0.85), 0.35)
            seed += 1
        for k in (1, 3):
            drums.add(t0 + k * beat, noise(0.09, seed, curve=6, lowpass=0.6, highpass=0.5), 0.45)
            seed += 1
    scale = _scale("C", [0, 2, 4, 7, 9], 5, 2) + [note("C7")]
    for start, length, f in _melody(rnd, [_chord(c) for c in chords], 4, scale, beat):
        tune.add(start, marimba(f, min(length + 0.25, 1.6)))
    # the last bar: one held chord
    end = (bars - 1) * 4 * beat
    for f in _chord("C"):
        arps.add(end, bell(f * 2, 3.0), 0.45)
    bass.add(end, pluck(note("C2"), 3.0, seed, brightness=0.0, damping=0.997), 0.8)
    return _mix({"tune": (tune, 1.0), "arps": (arps, 0.55), "bass": (bass, 0.55), "drums": (drums, 0.22)}, total, 0.6)


def evening_breeze():
    """Gentle waltz in F with a soft pad and a flute-like tune."""
    rnd = random.Random(2002)
    bpm = 84
    beat = 60 / bpm
    chords = ["F", "Dm", "Bb", "C", "F", "Am", "Bb", "C", "Dm", "Bb", "F", "C", "Bb", "C", "F"]
    bars = len(chords)
    total = bars * 3 * beat + 2.5
    bass, comp, pad, tune = Buffer(total), Buffer(total), Buffer(total), Buffer(total)
    seed = 500
    for bar, name in enumerate(chords):
        notes = _chord(name)
        t0 = bar * 3 * beat
        last = bar == bars - 1
        bass.add(t0, pluck(notes[0] / 4, beat * (5 if last else 2.8), seed, brightness=0.0, damping=0.996))
        seed += 1
        if not last:
            for k in (1, 2):
                for f in notes:
                    comp.add(t0 + k * beat, pluck(f, beat * 1.1, seed, brightness=0.4, damping=0.993))
                    seed += 1
        for f in notes:
            pad.add(t0, tone(f / 2, (6 if last else 3) * beat + 0.3, "triangle", attack=0.35, curve=1.2))
    scale = _scale("F", [0, 2, 4, 7, 9], 5, 2)
    for start, length, f in _melody(rnd, [_chord(c) for c in chords], 3, scale, beat):
        tune.add(start, tone(f, length + 0.2, "sine", attack=0.05, curve=1.8, vibrato=0.006, partials=[(1.0, 0.8, 1.0), (2.0, 0.12, 1.3), (3.0, 0.05, 1.6)]))
    return _mix({"tune": (tune, 1.0), "comp": (comp, 0.45), "pad": (pad, 0.45), "bass": (bass, 0.5)}, total, 1.0)


MUSIC = {
    "Sounds/music/morning-perch.ogg": morning_perch,
    "Sounds/music/evening-breeze.ogg": evening_breeze,
}

# The tracks are made as WAV and compressed with Debian's Vorbis encoder: about
# about an eighth of the size, streamed by the game as it plays. Quality 5 keeps the
# synthesised instruments clean at 22050 Hz mono; the fixed serial number keeps
# the files the same from run to run.
OGG_QUALITY = "5"
OGG_SERIAL = "1"


def encode_ogg(wav_path, ogg_path):
    subprocess.run(["oggenc", "--quiet", "--quality", OGG_QUALITY, "--serial", OGG_SERIAL,
                    "--output", ogg_path, wav_path], check=True)


def decode_ogg(ogg_path, wav_path):
    subprocess.run(["oggdec", "--quiet", "--output", wav_path, ogg_path], check=True)


def catalogue():
    body = {"Music": list(MUSIC_FILES), "Effects": dict(EFFECT_FILES)}
    return plistlib.dumps(body, fmt=plistlib.FMT_XML, sort_keys=True)
