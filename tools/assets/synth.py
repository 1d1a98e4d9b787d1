"""A tiny deterministic synthesiser: mono float buffers at 22050 Hz, written as
16-bit WAV with the standard wave module."""

import math
import random
import struct
import wave

RATE = 22050
TAU = 2 * math.pi


class Buffer:
    def __init__(self, seconds):
        self.data = [0.0] * int(math.ceil(seconds * RATE))

    def add(self, start, samples, gain=1.0):
        i0 = int(round(start * RATE))
        data = self.data
        n = len(data)
        for j, v in enumerate(samples):
            i = i0 + j
            if i >= n:
                break
            if i >= 0:
                data[i] += v * gain

    def normalise(self, peak=0.85):
        top = max(1e-9, max(abs(v) for v in self.data))
        k = peak / top
        self.data = [v * k for v in self.data]

    def level(self, loudness, peak=0.9, window=0.1):
        """Scales so that the loudest `window` seconds have the given RMS,
        without letting any sample pass `peak`."""
        n = max(1, int(window * RATE))
        data = self.data
        best = 1e-9
        for i in range(0, max(1, len(data) - n), n // 4):
            part = data[i : i + n]
            best = max(best, (sum(v * v for v in part) / len(part)) ** 0.5)
        top = max(1e-9, max(abs(v) for v in data))
        k = min(loudness / best, peak / top)
        self.data = [v * k for v in data]

    def soft_limit(self, knee=0.7):
        """Rounds off the few peaks above the knee instead of clipping them."""
        room = 1.0 - knee
        out = []
        for v in self.data:
            a = abs(v)
            if a > knee:
                a = knee + room * math.tanh((a - knee) / room)
                v = a if v > 0 else -a
            out.append(v)
        self.data = out

    def fade_out(self, seconds):
        n = int(seconds * RATE)
        total = len(self.data)
        for j in range(min(n, total)):
            self.data[total - 1 - j] *= j / n

    def write(self, path):
        frames = bytearray()
        for v in self.data:
            s = int(round(max(-1.0, min(1.0, v)) * 32767))
            frames += struct.pack("<h", s)
        with wave.open(path, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(bytes(frames))


def note(name):
    """Frequency of a note such as "C4", "F#5", "Bb3"."""
    names = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
    semis = names[name[0]]
    rest = name[1:]
    if rest and rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2 ** ((semis + 12 * (octave + 1) - 69) / 12)


def envelope(n, attack, hold_level=1.0, curve=3.0):
    """Attack then exponential fall to silence over the rest of n samples."""
    a = max(1, int(attack * RATE))
    out = []
    for i in range(n):
        if i < a:
            out.append(i / a)
        else:
            t = (i - a) / max(1, n - a)
            out.append(hold_level * math.exp(-curve * t) * (1 - t))
    return out


def tone(freq, seconds, wave_kind="sine", attack=0.005, curve=4.0, vibrato=0.0, vib_rate=5.5, partials=None, sweep_to=None):
    """One note. partials: list of (ratio, gain, decay multiplier)."""
    n = int(seconds * RATE)
    env = envelope(n, attack, curve=curve)
    out = [0.0] * n
    parts = partials or [(1.0, 1.0, 1.0)]
    phases = [0.0] * len(parts)
    for i in range(n):
        t = i / RATE
        f = freq if sweep_to is None else freq * (sweep_to / freq) ** (i / n)
        if vibrato:
            f *= 1 + vibrato * math.sin(TAU * vib_rate * t) * min(1.0, t * 3)
        v = 0.0
        for k, (ratio, gain, decay) in enumerate(parts):
            phases[k] += TAU * f * ratio / RATE
            p = phases[k]
            if wave_kind == "sine":
                s = math.sin(p)
            elif wave_kind == "triangle":
                s = 2 / math.pi * math.asin(math.sin(p))
            elif wave_kind == "square":
                s = 0.6 * math.tanh(3 * math.sin(p))
            else:
                s = ((p / TAU) % 1.0) * 2 - 1
            v += s * gain * (env[i] ** decay if decay != 1.0 else env[i])
        out[i] = v
    return out


def pluck(freq, seconds, seed, brightness=0.5, damping=0.996):
    """Karplus-Strong plucked string."""
    rnd = random.Random(seed)
    period = max(2, int(round(RATE / freq)))
    buf = [rnd.random() * 2 - 1 for _ in range(period)]
    # soften the excitation for a rounder tone
    for _ in range(int((1 - brightness) * 4)):
        buf = [(buf[i] + buf[i - 1]) / 2 for i in range(period)]
    n = int(seconds * RATE)
    out = [0.0] * n
    idx = 0
    prev = buf[-1]
    for i in range(n):
        cur = buf[idx]
        new = damping * (cur + prev) / 2
        prev = cur
        buf[idx] = new
        out[i] = cur
        idx += 1
        if idx == period:
            idx = 0
    fade = min(n, int(0.02 * RATE))
    for j in range(fade):
        out[n - 1 - j] *= j / fade
    return out


def noise(seconds, seed, attack=0.002, curve=6.0, lowpass=1.0, highpass=0.0, sweep=None):
    """Filtered noise burst. lowpass/highpass: one-pole coefficients 0..1;
    sweep: (from, to) lowpass coefficient over the burst."""
    rnd = random.Random(seed)
    n = int(seconds * RATE)
    env = envelope(n, attack, curve=curve)
    out = [0.0] * n
    lp = 0.0
    hp_prev_in = 0.0
    hp = 0.0
    for i in range(n):
        x = rnd.random() * 2 - 1
        a = lowpass if sweep is None else sweep[0] + (sweep[1] - sweep[0]) * i / n
        lp += a * (x - lp)
        if highpass > 0:
            hp = highpass * (hp + lp - hp_prev_in)
            hp_prev_in = lp
            y = hp
        else:
            y = lp
        out[i] = y * env[i]
    return out


def bell(freq, seconds, gain=1.0):
    return tone(freq, seconds, "sine", attack=0.002, curve=5.0, partials=[(1.0, 0.7 * gain, 1.0), (2.0, 0.25 * gain, 1.6), (3.01, 0.12 * gain, 2.4), (4.2, 0.06 * gain, 3.0)])


def marimba(freq, seconds, gain=1.0):
    return tone(freq, seconds, "sine", attack=0.003, curve=6.0, partials=[(1.0, 0.8 * gain, 1.0), (3.9, 0.18 * gain, 2.5), (10.0, 0.04 * gain, 5.0)])


def kick(seconds=0.18):
    return tone(100, seconds, "sine", attack=0.004, curve=5.0, sweep_to=45)
