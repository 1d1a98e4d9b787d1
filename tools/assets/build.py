"""Writes every file under Resources/, checks the committed copy against a
fresh one, and draws a contact sheet of all frames."""

import argparse
import filecmp
import os
import shutil
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor

from PIL import Image, ImageDraw

from . import emitters, fonts, game_art, images, menu_art, sheets, sounds, store_art, texts
from .draw import save_png
from .required import FIXED_TEXTS, LANGUAGE_FOLDERS, SHEETS, STORE_FILE, STRINGS_FILE, TUTORIAL_FILE, localized

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
RESOURCES = os.path.join(ROOT, "Resources")
# Written by hand, not by the generator.
HAND_WRITTEN = {"README.md", "FORMATS.md"}

SHEET_ART = {
    "Sheets/game-scene.plist": game_art,
    "Sheets/store-layer.plist": store_art,
    "Sheets/menu-scene.plist": menu_art,
}
LANG_OF_FOLDER = {"en.lproj": "en", "zh.lproj": "zh"}


def _write(out, rel, data):
    path = os.path.join(out, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def _png(out, rel, image):
    path = os.path.join(out, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    save_png(image, path)


def sheet_frames(sheet):
    frames = SHEET_ART[sheet].frames()
    wanted = SHEETS[sheet]
    missing = [n for n in wanted if n not in frames]
    extra = [n for n in frames if n not in wanted]
    if missing or extra:
        raise RuntimeError(f"{sheet}: frames missing {missing}, unexpected {extra}")
    return {name: frames[name] for name in wanted}


def job_sheet(out, sheet):
    texture, rects = sheets.pack(sheet_frames(sheet))
    png = sheet[: -len(".plist")] + ".png"
    _png(out, png, texture)
    _write(out, sheet, sheets.sheet_plist(rects, os.path.basename(png)))


def job_images(out):
    for rel, image in images.images().items():
        _png(out, rel, image)


def job_emitters(out):
    for rel, image in images.particle_textures().items():
        _png(out, rel, image)
    for rel, values in emitters.EMITTERS.items():
        _write(out, rel, emitters.emitter_plist(values))


def job_fonts(out):
    fonts.write_fonts(out, texts.all_text("zh") + "".join(FIXED_TEXTS))


def job_texts(out):
    writers = {STRINGS_FILE: texts.strings_file, STORE_FILE: texts.store_plist, TUTORIAL_FILE: texts.tutorial_plist}
    for rel, writer in writers.items():
        _write(out, rel, writer("en"))  # the fallback for any other language
        for folder in LANGUAGE_FOLDERS:
            _write(out, localized(rel, folder), writer(LANG_OF_FOLDER[folder]))


def job_effect(out, name):
    path = os.path.join(out, sounds.EFFECT_FILES[name])
    os.makedirs(os.path.dirname(path), exist_ok=True)
    sounds.effect(name).write(path)


def job_music(out, rel):
    path = os.path.join(out, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        wav = os.path.join(work, "track.wav")
        sounds.MUSIC[rel]().write(wav)
        sounds.encode_ogg(wav, path)


def job_catalogue(out):
    _write(out, "Sounds/sounds.plist", sounds.catalogue())


def build(out):
    """Writes every generated file into out (which must exist)."""
    jobs = [(job_sheet, sheet) for sheet in SHEETS]
    jobs += [(job_images,), (job_emitters,), (job_fonts,), (job_texts,), (job_catalogue,)]
    jobs += [(job_music, rel) for rel in sounds.MUSIC]
    jobs += [(job_effect, name) for name in sounds.EFFECT_FILES]
    with ProcessPoolExecutor(max_workers=min(len(jobs), os.cpu_count() or 1)) as pool:
        futures = [pool.submit(job[0], out, *job[1:]) for job in jobs]
        for future in futures:
            future.result()


def _files(root):
    found = set()
    for folder, _, names in os.walk(root):
        for name in names:
            rel = os.path.relpath(os.path.join(folder, name), root)
            found.add(rel.replace(os.sep, "/"))
    return found


def _same(a, b):
    if filecmp.cmp(a, b, shallow=False):
        return True
    # PNG bytes depend on the zlib build; equal pixels are equal pictures.
    if a.endswith(".png"):
        with Image.open(a) as x, Image.open(b) as y:
            return x.mode == y.mode and x.size == y.size and x.tobytes() == y.tobytes()
    # Likewise Vorbis bytes and the encoder's build: equal sound is the same track.
    if a.endswith(".ogg"):
        with tempfile.TemporaryDirectory() as work:
            decoded = []
            for i, track in enumerate((a, b)):
                wav = os.path.join(work, f"{i}.wav")
                sounds.decode_ogg(track, wav)
                with open(wav, "rb") as f:
                    decoded.append(f.read())
            return decoded[0] == decoded[1]
    return False


def compare(fresh, committed):
    """Lines naming each file that differs, is missing or is stale."""
    made = _files(fresh)
    have = {f for f in _files(committed) if f not in HAND_WRITTEN} if os.path.isdir(committed) else set()
    problems = []
    for rel in sorted(made | have):
        if rel not in have:
            problems.append(f"missing: Resources/{rel}")
        elif rel not in made:
            problems.append(f"not made by the generator: Resources/{rel}")
        elif not _same(os.path.join(fresh, rel), os.path.join(committed, rel)):
            problems.append(f"differs: Resources/{rel}")
    return problems


def write_resources():
    tmp = tempfile.mkdtemp(prefix="perch-assets-")
    try:
        build(tmp)
        os.makedirs(RESOURCES, exist_ok=True)
        for rel in _files(RESOURCES):
            if rel not in HAND_WRITTEN:
                os.remove(os.path.join(RESOURCES, rel))
        for folder, _, names in sorted(os.walk(RESOURCES, topdown=False)):
            if folder != RESOURCES and not os.listdir(folder):
                os.rmdir(folder)
        for rel in sorted(_files(tmp)):
            target = os.path.join(RESOURCES, rel)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.copyfile(os.path.join(tmp, rel), target)
    finally:
        shutil.rmtree(tmp, ignore_errors=True)


def check():
    tmp = tempfile.mkdtemp(prefix="perch-assets-check-")
    try:
        build(tmp)
        problems = compare(tmp, RESOURCES)
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    for line in problems:
        print(line)
    if problems:
        print(f"make-assets: {len(problems)} file(s) differ from the generator; run tools/make-assets and commit Resources/")
        return 1
    print("make-assets: Resources/ matches the generator")
    return 0


def contact_sheet(path):
    """All frames of all sheets, each labelled, on a checkerboard."""
    groups = [(sheet, sheet_frames(sheet)) for sheet in SHEETS]
    groups.append(("Images/ and Emitters/", {**images.images(), **images.particle_textures()}))
    width, gap = 1400, 14
    layout, y = [], 10
    for title, frames in groups:
        layout.append(("title", title, 10, y))
        y += 22
        x, row = 10, 0
        for name, im in frames.items():
            w, h = im.size
            if name.endswith("background.png"):
                im = im.resize((w // 2, h // 2))
                w, h = im.size
            if x + w > width - 10:
                x, y, row = 10, y + row + 24, 0
            layout.append(("frame", (name, im), x, y))
            x += max(w, 8 * len(os.path.basename(name))) + gap
            row = max(row, h)
        y += row + 34
    sheet = Image.new("RGBA", (width, y), (0, 0, 0, 255))
    d = ImageDraw.Draw(sheet)
    for yy in range(0, y, 16):
        for xx in range(0, width, 16):
            d.rectangle([xx, yy, xx + 15, yy + 15], fill=(214, 200, 190) if (xx // 16 + yy // 16) % 2 else (168, 196, 206))
    for kind, item, x, yy in layout:
        if kind == "title":
            d.rectangle([x - 4, yy - 2, x + 8 * len(item) + 4, yy + 14], fill=(255, 255, 255))
            d.text((x, yy), item, fill=(0, 0, 0))
        else:
            name, im = item
            sheet.alpha_composite(im.convert("RGBA"), (x, yy))
            label = f"{os.path.basename(name)} {im.size[0]}x{im.size[1]}"
            d.text((x, yy + im.size[1] + 3), label, fill=(0, 0, 0))
    sheet.convert("RGB").save(path)


def main(argv):
    parser = argparse.ArgumentParser(prog="make-assets", description="Makes every file under Resources/ from code.")
    parser.add_argument("--check", action="store_true", help="regenerate into a temporary folder and list the files that differ from Resources/")
    parser.add_argument("--out", help="write into this folder instead of Resources/")
    parser.add_argument("--contact-sheet", metavar="PNG", help="draw every frame into one picture and stop")
    args = parser.parse_args(argv)
    try:
        if args.contact_sheet:
            contact_sheet(args.contact_sheet)
            return 0
        if args.check:
            return check()
        if args.out:
            os.makedirs(args.out, exist_ok=True)
            build(args.out)
            return 0
        write_resources()
        print("make-assets: wrote Resources/")
        return 0
    except fonts.MissingFont as error:
        print(f"make-assets: {error}", file=sys.stderr)
        return 2
