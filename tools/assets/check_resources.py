#!/usr/bin/python3
"""Checks a Resources/ folder against every name that the code loads from it
(tools/assets/required.py): sheet frames, pictures, emitters, fonts, sound
effects and text keys, in both languages.

    tools/assets/check_resources.py [RESOURCES_DIR]
"""

import os
import plistlib
import re
import sys
import unittest
import wave

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from PIL import Image  # noqa: E402
from fontTools.ttLib import TTFont  # noqa: E402

from assets import required as R  # noqa: E402
from assets import vision  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "Resources")
MAX_TOTAL_BYTES = 8 * 1024 * 1024

EMITTER_KEYS = {
    "texture", "maxParticles", "duration", "emissionRate", "life", "lifeVariance", "speed", "speedVariance",
    "angle", "angleVariance", "gravity", "positionVariance", "startColor", "startColorVariance", "endColor",
    "endColorVariance", "startSize", "startSizeVariance", "endSize", "endSizeVariance", "spin", "spinVariance",
    "additive",
}


def path(rel):
    return os.path.join(ROOT, rel)


def load_plist(rel):
    with open(path(rel), "rb") as f:
        return plistlib.load(f)


def parse_strings(data):
    """The game's reading of a strings file: one entry per line holding a
    ";"; key before the first "=", value after it; surrounding blanks, runs
    of ";" at either end and one pair of enclosing quotes removed."""
    table = {}
    for line in data.split("\n"):
        if ";" not in line:
            continue
        line = line.strip().strip(";")
        if "=" not in line:
            continue
        key, value = line.split("=", 1)
        key, value = key.strip(), value.strip()
        if len(key) >= 2 and key[0] == key[-1] == '"':
            key = key[1:-1]
        if len(value) >= 2 and value[0] == value[-1] == '"':
            value = value[1:-1]
        if key:
            table[key] = value
    return table


def localized_variants(rel):
    return [rel] + [R.localized(rel, folder) for folder in R.LANGUAGE_FOLDERS]


def language_of(rel):
    return "zh" if "/zh.lproj/" in rel else "en"


_rect = re.compile(r"^\{\{(-?\d+),(-?\d+)\},\{(\d+),(\d+)\}\}$")
_pair = re.compile(r"^\{(-?[\d.]+),(-?[\d.]+)\}$")


class Sheets(unittest.TestCase):
    def test_every_frame_the_game_names_is_on_its_sheet(self):
        for sheet, names in R.SHEETS.items():
            with self.subTest(sheet=sheet):
                frames = load_plist(sheet)["frames"]
                self.assertEqual([n for n in names if n not in frames], [])

    def test_frames_lie_inside_their_texture_without_overlap(self):
        for sheet in R.SHEETS:
            with self.subTest(sheet=sheet):
                body = load_plist(sheet)
                texture = os.path.join(os.path.dirname(sheet), body["metadata"]["textureFileName"])
                with Image.open(path(texture)) as im:
                    tw, th = im.size
                    self.assertEqual(im.mode, "RGBA")
                boxes = []
                for name, frame in body["frames"].items():
                    m = _rect.match(frame["rect"])
                    self.assertIsNotNone(m, f"{name}: rect {frame['rect']}")
                    x, y, w, h = map(int, m.groups())
                    self.assertTrue(0 <= x and 0 <= y and x + w <= tw and y + h <= th, f"{name} outside {texture}")
                    self.assertFalse(frame["rotated"], name)
                    self.assertEqual(frame["offset"], "{0,0}", name)
                    self.assertEqual(frame["sourceSize"], f"{{{w},{h}}}", name)
                    boxes.append((name, x, y, w, h))
                for i, a in enumerate(boxes):
                    for b in boxes[i + 1:]:
                        apart = a[1] + a[3] <= b[1] or b[1] + b[3] <= a[1] or a[2] + a[4] <= b[2] or b[2] + b[4] <= a[2]
                        self.assertTrue(apart, f"{a[0]} overlaps {b[0]}")


def frame_image(sheet, name):
    body = load_plist(sheet)
    x, y, w, h = map(int, _rect.match(body["frames"][name]["rect"]).groups())
    texture = os.path.join(os.path.dirname(sheet), body["metadata"]["textureFileName"])
    with Image.open(path(texture)) as im:
        return im.convert("RGBA").crop((x, y, x + w, y + h))


def most_common_opaque_colour(image):
    counts = {}
    for r, g, b, a in image.getdata():
        if a == 255:
            counts[(r, g, b)] = counts.get((r, g, b), 0) + 1
    return max(counts, key=counts.get)


def distinct_means(pictures):
    """Each picture's mean colour (vision.mean_colour) over the pixels in
    which the pictures, all of one size, are not all alike."""
    pixels = {name: list(im.convert("RGBA").getdata()) for name, im in pictures.items()}
    count = len(next(iter(pixels.values())))
    differ = [i for i in range(count) if len({p[i] for p in pixels.values()}) > 1]
    means = {}
    for name, p in pixels.items():
        kept = Image.new("RGBA", (len(differ), 1))
        kept.putdata([p[i] for i in differ])
        means[name] = vision.mean_colour(kept)
    return means


class Birds(unittest.TestCase):
    SHEET = "Sheets/game-scene.plist"

    def test_each_body_is_drawn_in_the_hue_of_the_display_colour_of_its_bird(self):
        # The birds' lightness is their own (it keeps them apart in grey), but
        # the hue is that of the colour the game names them by.
        for kind, colour in R.BIRD_COLOURS.items():
            with self.subTest(bird=kind):
                body = most_common_opaque_colour(frame_image(self.SHEET, f"bird-{kind}.png"))
                if kind == "omni":
                    self.assertEqual(body, colour)
                else:
                    turn = (vision.hue(body) - vision.hue(colour) + 180) % 360 - 180
                    self.assertLess(abs(turn), 3.0, f"body {body}")

    def test_every_two_birds_stay_apart_in_every_view_at_board_and_string_size(self):
        # The colour of each plain bird, taken as the mean over the pixels in
        # which the four pictures are not all alike (the shared outline, eye
        # and beak say nothing of which bird it is), must differ from every
        # other bird's by at least the CIEDE2000 difference below, as seen
        # plainly, in grey and with each of the three colour-vision
        # deficiencies; on the board and at the sizes of the string's column
        # (0.65 of a cell, and smaller on a small screen). Four greys 20 apart
        # need mean lightnesses from near black to near white; the birds'
        # marks and bellies keep theirs from about 16 to 82, so the grey and
        # the deuteranope's views, which see by lightness alone where red and
        # green or blue and purple meet, have lower bounds.
        least = {"plain": 30, "greyscale": 15, "protanopia": 20, "deuteranopia": 13, "tritanopia": 30}
        kinds = ["orange", "green", "blue", "purple"]
        full = {kind: frame_image(self.SHEET, f"bird-{kind}.png") for kind in kinds}
        for size in (full["orange"].size[0], 44, 35):
            pictures = {kind: im.resize((size, size), Image.BILINEAR) for kind, im in full.items()}
            means = distinct_means(pictures)
            for view, bound in least.items():
                seen = {kind: vision.lab(vision.view(view, mean)) for kind, mean in means.items()}
                for i, a in enumerate(kinds):
                    for b in kinds[i + 1:]:
                        with self.subTest(size=size, view=view, pair=(a, b)):
                            self.assertGreaterEqual(vision.ciede2000(seen[a], seen[b]), bound)

    def test_birds_differ_without_colour(self):
        # Seen in grey, every pair of birds must still look clearly different,
        # so each colour needs a shape of its own, not only a hue.
        kinds = list(R.BIRD_COLOURS)
        grey = {}
        for kind in kinds:
            im = frame_image(self.SHEET, f"bird-{kind}.png")
            grey[kind] = [round(a * 0.5 + (0.3 * r + 0.59 * g + 0.11 * b) * a / 255) // 32 for r, g, b, a in im.getdata()]
        for i, a in enumerate(kinds):
            for b in kinds[i + 1:]:
                with self.subTest(pair=(a, b)):
                    differing = sum(1 for p, q in zip(grey[a], grey[b]) if abs(p - q) >= 2) / len(grey[a])
                    self.assertGreater(differing, 0.03)

    def test_bird_frames_are_all_one_cell_wide(self):
        sizes = {frame_image(self.SHEET, f"bird-{kind}.png").size for kind in R.BIRD_COLOURS}
        self.assertEqual(len(sizes), 1)
        (w, _), = sizes
        board = frame_image(self.SHEET, "board.png").size
        self.assertEqual(board, (7 * w + 2, 7 * w + 2))


class Pictures(unittest.TestCase):
    def test_every_picture_loads(self):
        for rel in R.IMAGES:
            with self.subTest(picture=rel):
                with Image.open(path(rel)) as im:
                    im.load()
                    self.assertGreater(im.size[0] * im.size[1], 0)

    def test_nine_slice_centres_lie_inside_the_picture(self):
        for rel, (x, y, w, h) in R.NINE_SLICES.items():
            with self.subTest(picture=rel):
                with Image.open(path(rel)) as im:
                    self.assertLess(x + w, im.size[0])
                    self.assertLess(y + h, im.size[1])

    def test_tinted_pictures_are_white(self):
        for rel in ("Images/rounded-rectangle.png", "Images/streak.png"):
            with self.subTest(picture=rel):
                with Image.open(path(rel)) as im:
                    colours = {p[:3] for p in im.convert("RGBA").getdata() if p[3] > 0}
                    self.assertEqual(colours, {(255, 255, 255)})

    def test_mask_circle_is_a_clear_disc_in_an_opaque_square(self):
        with Image.open(path("Images/mask-circle.png")) as im:
            im = im.convert("RGBA")
            w, h = im.size
            self.assertEqual(w, h)
            self.assertEqual(im.getpixel((w // 2, h // 2))[3], 0)
            self.assertEqual(im.getpixel((w // 2, 2))[3], 0)  # the disc is as wide as the picture
            for corner in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1)):
                self.assertEqual(im.getpixel(corner), (255, 255, 255, 255))


class Emitters(unittest.TestCase):
    def test_emitters_use_known_keys_and_existing_textures(self):
        for rel in R.EMITTERS:
            with self.subTest(emitter=rel):
                body = load_plist(rel)
                self.assertEqual(set(body) - EMITTER_KEYS, set())
                texture = os.path.join(os.path.dirname(rel), body["texture"])
                self.assertTrue(os.path.isfile(path(texture)), texture)
                for key in ("gravity", "positionVariance"):
                    if key in body:
                        self.assertRegex(body[key], _pair)
                for key in ("startColor", "startColorVariance", "endColor", "endColorVariance"):
                    if key in body:
                        parts = [int(v) for v in body[key].split(",")]
                        self.assertEqual(len(parts), 4)
                        self.assertTrue(all(0 <= v <= 255 for v in parts))


class Sounds(unittest.TestCase):
    def catalogue(self):
        return load_plist(R.SOUND_CATALOGUE)

    def assert_playable(self, rel):
        self.assertTrue(os.path.isfile(path(rel)), rel)
        with wave.open(path(rel)) as w:
            self.assertEqual((w.getnchannels(), w.getsampwidth(), w.getframerate()), (1, 2, 22050))
            frames = w.readframes(w.getnframes())
        self.assertGreater(max(abs(int.from_bytes(frames[i:i + 2], "little", signed=True)) for i in range(0, len(frames), 2)), 3000)

    def test_every_effect_the_game_plays_has_a_sound(self):
        effects = self.catalogue()["Effects"]
        self.assertEqual([n for n in R.EFFECTS if n not in effects], [])
        for name in R.EFFECTS:
            with self.subTest(effect=name):
                self.assert_playable(effects[name])

    def test_music_has_enough_tracks(self):
        music = self.catalogue()["Music"]
        self.assertGreaterEqual(len(music), R.MIN_MUSIC_TRACKS)
        self.assertEqual(len(set(music)), len(music))
        for rel in music:
            with self.subTest(track=rel):
                self.assert_playable(rel)


class Texts(unittest.TestCase):
    def test_strings_files_hold_every_key_in_each_language(self):
        for rel in localized_variants(R.STRINGS_FILE):
            with self.subTest(file=rel):
                with open(path(rel), "rb") as f:
                    data = f.read()
                self.assertFalse(data.startswith(b"\xef\xbb\xbf"), "a byte-order mark would become part of the first key")
                table = parse_strings(data.decode("utf-8"))
                self.assertEqual([k for k in R.STRINGS_KEYS if not table.get(k)], [])

    def test_languages_differ_and_the_fallback_is_english(self):
        read = {}
        for rel in localized_variants(R.STRINGS_FILE):
            with open(path(rel), "rb") as f:
                read[rel] = f.read()
        neutral, en, zh = (read[r] for r in localized_variants(R.STRINGS_FILE))
        self.assertEqual(neutral, en)
        self.assertNotEqual(en, zh)

    def test_store_catalogues_describe_every_item(self):
        for rel in localized_variants(R.STORE_FILE):
            with self.subTest(file=rel):
                catalog = load_plist(rel)["catalog"]
                for key in R.ITEM_KEYS:
                    entry = catalog[key]
                    self.assertTrue(entry["name"] and entry["description"], key)
                    self.assertGreater(int(entry["line-limit"]), 0, key)

    def test_tutorial_texts_cover_every_step(self):
        for rel in localized_variants(R.TUTORIAL_FILE):
            with self.subTest(file=rel):
                items = load_plist(rel)["tutorial"]
                self.assertEqual([k for k in R.TUTORIAL_KEYS if not items.get(k, {}).get("text")], [])
                for key in R.TUTORIAL_KEYS:
                    self.assertGreaterEqual(int(items[key]["line-limit"]), 0)


def texts_of(language):
    """Every text of one language as the resources hold it."""
    parts = list(R.FIXED_TEXTS)
    for rel in localized_variants(R.STRINGS_FILE):
        if language_of(rel) == language:
            with open(path(rel), encoding="utf-8") as f:
                parts += parse_strings(f.read()).values()
    for rel in localized_variants(R.STORE_FILE):
        if language_of(rel) == language:
            for entry in load_plist(rel)["catalog"].values():
                parts += [entry["name"], entry["description"]]
    for rel in localized_variants(R.TUTORIAL_FILE):
        if language_of(rel) == language:
            parts += [entry["text"] for entry in load_plist(rel)["tutorial"].values()]
    return "".join(parts)


class Fonts(unittest.TestCase):
    def test_each_font_can_show_the_texts_it_is_used_for(self):
        wanted = {"latin": texts_of("en"), "chinese": texts_of("zh") + "".join(chr(c) for c in range(0x21, 0x7F))}
        for rel, script in R.FONTS.items():
            with self.subTest(font=rel):
                font = TTFont(path(rel), lazy=True)
                cmap = font.getBestCmap()
                font.close()
                missing = sorted({ch for ch in wanted[script] if not ch.isspace() and ord(ch) not in cmap})
                self.assertEqual(missing, [])

    def test_licences_come_with_the_fonts(self):
        folder = path("Fonts/LICENSES")
        texts = [n for n in os.listdir(folder) if n.endswith(".txt")]
        self.assertGreaterEqual(len(texts), 1)
        for name in texts:
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                self.assertIn("License", f.read(), name)


class Size(unittest.TestCase):
    def test_resources_stay_small(self):
        total = 0
        for folder, _, names in os.walk(ROOT):
            total += sum(os.path.getsize(os.path.join(folder, n)) for n in names)
        self.assertLess(total, MAX_TOTAL_BYTES)


if __name__ == "__main__":
    if len(sys.argv) > 1 and not sys.argv[1].startswith("-"):
        ROOT = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=1)
