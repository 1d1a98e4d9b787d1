"""The game's fonts: free fonts from Debian packages, each copied to the file
name that the code loads (Comic Neue Bold becomes "Fonts/Unkempt.ttf"), with
their licences beside them.

The Chinese font is cut down to the characters of our Chinese texts plus
ASCII. Its licence (SIL OFL 1.1) reserves the upstream family name for
unmodified fonts, so the cut-down copy carries a family name of its own.
"""

import os
import shutil
import subprocess

from fontTools import subset as ft_subset
from fontTools.ttLib import TTFont

# file under Resources/ -> (Debian package, file in the package, what it is used as)
FONT_SOURCES = {
    "Fonts/LilitaOne.ttf": ("fonts-cantarell", "Cantarell-ExtraBold.otf", "chunky labels: clock, round-over panel"),
    "Fonts/Unkempt.ttf": ("fonts-comic-neue", "ComicNeue-Bold.otf", "casual text of menus, store, panels"),
    "Fonts/AppleCasualNum.ttf": ("fonts-leckerli-one", "LeckerliOne-Regular.ttf", "numbers: score, item amounts"),
    "Fonts/HuaKangShaoNv.ttf": ("fonts-lxgw-wenkai", "LXGWWenKai-Bold.ttf", "every Chinese text"),
}
SUBSET_FONTS = {"Fonts/HuaKangShaoNv.ttf": "Perch Kai"}

# Pictures with lettering (titles, ready and go) use this face.
DISPLAY_FONT = ("fonts-leckerli-one", "LeckerliOne-Regular.ttf")
LABEL_FONT = ("fonts-comic-neue", "ComicNeue-Bold.otf")

_found = {}


class MissingFont(RuntimeError):
    pass


def find(package, filename):
    """Where Debian installed a file of a font package (asked from dpkg, so no
    path is written down here)."""
    key = (package, filename)
    if key not in _found:
        try:
            listing = subprocess.run(["dpkg-query", "-L", package], capture_output=True, text=True, check=True).stdout
        except (OSError, subprocess.CalledProcessError):
            raise MissingFont(f"font package {package} is not installed (run tools/install-deps)")
        matches = [line for line in listing.splitlines() if os.path.basename(line) == filename]
        if not matches:
            raise MissingFont(f"{filename} not found in package {package}")
        _found[key] = matches[0]
    return _found[key]


def display_font():
    return find(*DISPLAY_FONT)


def label_font():
    return find(*LABEL_FONT)


def _rename(font, family):
    """Gives the cut-down font its own names, keeping copyright and licence."""
    name = font["name"]
    keep = {0, 7, 8, 9, 11, 12, 13, 14}
    name.names = [record for record in name.names if record.nameID in keep]
    version = font["head"].fontRevision
    for name_id, value in (
        (1, family),
        (2, "Bold"),
        (3, f"{family} Bold {version:.3f}"),
        (4, f"{family} Bold"),
        (5, f"Version {version:.3f}; cut down for Perch"),
        (6, family.replace(" ", "") + "-Bold"),
    ):
        name.setName(value, name_id, 3, 1, 0x409)
        name.setName(value, name_id, 1, 0, 0)


def make_subset(source, target, text, family):
    font = TTFont(source, recalcTimestamp=False, lazy=False)
    options = ft_subset.Options()
    options.recalc_timestamp = False
    options.hinting = False
    options.notdef_outline = True
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.layout_features = ["*"]
    subsetter = ft_subset.Subsetter(options=options)
    subsetter.populate(text=text)
    subsetter.subset(font)
    _rename(font, family)
    font.save(target)


def write_fonts(out_dir, chinese_text):
    """Copies every font into out_dir/Fonts and writes the licences."""
    licences = os.path.join(out_dir, "Fonts", "LICENSES")
    os.makedirs(licences, exist_ok=True)
    ascii_text = "".join(chr(c) for c in range(0x20, 0x7F))
    for font_file, (package, filename, _) in FONT_SOURCES.items():
        source = find(package, filename)
        target = os.path.join(out_dir, font_file)
        if font_file in SUBSET_FONTS:
            make_subset(source, target, ascii_text + chinese_text, SUBSET_FONTS[font_file])
        else:
            shutil.copyfile(source, target)
        shutil.copyfile(find(package, "copyright"), os.path.join(licences, f"{package}.txt"))
    with open(os.path.join(licences, "README.md"), "w", encoding="utf-8", newline="\n") as f:
        f.write(fonts_note())


def fonts_note():
    lines = [
        "# Fonts",
        "",
        "Each font file is a free font from a Debian package, copied to the",
        "file name that the code loads. The licence of each package is the file",
        "named after the package in this folder.",
        "",
        "| file | font | Debian package | used for |",
        "|---|---|---|---|",
    ]
    for font_file, (package, filename, use) in FONT_SOURCES.items():
        font = filename.rsplit(".", 1)[0]
        if font_file in SUBSET_FONTS:
            font += f", cut down to the characters of the Chinese texts plus ASCII and renamed \"{SUBSET_FONTS[font_file]}\""
        lines.append(f"| {os.path.basename(font_file)} | {font} | {package} | {use} |")
    lines += [
        "",
        "The lettering drawn into pictures (titles, ready, go) uses Leckerli One",
        "(fonts-leckerli-one); the fonts themselves are not needed at run time for it.",
        "",
    ]
    return "\n".join(lines)
