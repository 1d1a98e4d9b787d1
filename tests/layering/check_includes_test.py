#!/usr/bin/python3
"""check_includes.py on a small made-up tree: the clean tree passes, and each
broken rule is reported once, at the file and line that break it."""

import os
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import check_includes  # noqa: E402

ENGINE_README = """\
# The engine

| folder | what it does | may depend on |
|---|---|---|
| `base/` | objects | the C++ library only |
| `math/` | points | nothing |
| `node/` | the tree | `base/`, `math/`, `actions/` |
| `actions/` | moves | `base/`, `node/` (not `math/`: a remark) |
| `render/` | drawing | `base/`, `node/`, OpenGL ES 2.0, SDL2 |
"""

GAME_README = """\
# The game

| group | what it holds | files | may use |
|---|---|---|---|
| `puzzle` | grid values | `Grid` | `base/` |
| `board` | the board | `Board` | `puzzle`, `Price`, the engine, msgpack |
| `store` | prices and coins | `Price`, `Coins` | `base/` (not `Board`: a remark) |
| `items` | to come | | `board` |
"""

CLEAN_TREE = {
    "engine/README.md": ENGINE_README,
    "engine/base/Object.h": "#include <vector>\n",
    "engine/math/Geometry.h": "#include <cmath>\n",
    "engine/node/Node.h": '#include "engine/base/Object.h"\n#include "engine/actions/Action.h"\n',
    # The cycle that both rows allow.
    "engine/actions/Action.h": '#include "engine/node/Node.h"\n',
    "engine/render/Renderer.h": '#include "engine/node/Node.h"\n',
    "engine/render/Renderer.cpp": '#include "Renderer.h"\n#include <GLES2/gl2.h>\n#  include <SDL.h>\n',
    "Classes/README.md": GAME_README,
    "Classes/Grid.h": '#include <vector>\n#include "engine/base/Object.h"\n',
    "Classes/Board.h": '#include <msgpack.hpp>\n#include "engine/render/Renderer.h"\n#include "Grid.h"\n#include "Price.h"\n',
    "Classes/Board.cpp": '#include "Board.h"\n',
    "Classes/Price.h": '#include "engine/base/Object.h"\n',
    "Classes/Coins.h": '#include "Price.h"\n',
    "desktop/Options.h": "",
    "tests/support/Fixture.h": "",
    "tests/game/puzzle/GridTest.cpp": '#include "Grid.h"\n',
    "tests/game/board/BoardTest.cpp": '#include "Board.h"\n',
    "tests/game/store/CoinsTest.cpp": '#include "Coins.h"\n',
}

# What breaks a rule: the file written into the clean tree, its text, and the
# report expected.
CASES = [
    ("an engine folder outside its row", "engine/base/Object.cpp",
     '#include "engine/math/Geometry.h"\n', "engine/base/Object.cpp:1: base/ may not depend on math/"),
    ("a folder named in a remark", "engine/actions/Move.cpp",
     '\n#include "engine/math/Geometry.h"\n', "engine/actions/Move.cpp:2: actions/ may not depend on math/"),
    ("a library outside the row", "engine/node/Node.cpp",
     "#include <SDL.h>\n", "engine/node/Node.cpp:1: node/ may not use SDL2"),
    ("a game header from the engine", "engine/node/Node.cpp",
     '#include "Board.h"\n', 'engine/node/Node.cpp:1: the engine includes "Board.h", which is not in engine/'),
    ("a game header by a relative path", "engine/node/Node.cpp",
     '#include "../../Classes/Board.h"\n', "which is not in engine/"),
    ("a path that leaves engine/", "engine/node/Node.cpp",
     '#include "engine/../Classes/Board.h"\n', "which is not in engine/"),
    ("a test header from the engine", "engine/base/Object.cpp",
     '#include "support/Fixture.h"\n', "which is not in engine/"),
    ("a desktop header from the game", "Classes/Board.cpp",
     '#include "Options.h"\n', 'Classes/Board.cpp:1: the game includes "Options.h"'),
    ("a desktop header by a relative path", "Classes/Board.cpp",
     '#include "../desktop/Options.h"\n', 'the game includes "../desktop/Options.h"'),
    ("a test header from the game", "Classes/Board.cpp",
     '#include "support/Fixture.h"\n', 'the game includes "support/Fixture.h"'),
    ("a test library in the game", "Classes/Board.cpp",
     "#include <gtest/gtest.h>\n", "Classes/Board.cpp:1: the game uses the test library GoogleTest"),
    ("an engine folder without a row", "engine/audio/Audio.cpp",
     "", "engine/audio/ has no row"),
    ("a game file in a subfolder", "Classes/items/Item.h",
     "", "Classes/items/Item.h: the game is flat"),
    ("a game file in no group", "Classes/Clock.h",
     "", "Classes/README.md: Clock is in no group"),
    ("a group naming no file", "Classes/README.md",
     GAME_README.replace("to come | |", "to come | `Item` |"), "Item, in items"),
    ("a file in two groups", "Classes/README.md",
     GAME_README.replace("`Price`, `Coins` |", "`Price`, `Coins`, `Board` |"),
     "Board is in more than one group: board, store"),
    ("a group outside the row", "Classes/Grid.cpp",
     '#include "Board.h"\n', 'Classes/Grid.cpp:1: the group puzzle may not use Board of the group board'),
    ("a file of a group besides the one named", "Classes/Board.cpp",
     '#include "Board.h"\n#include "Coins.h"\n', "Classes/Board.cpp:2: the group board may not use Coins"),
    ("a file named in a remark", "Classes/Price.h",
     '#include "Board.h"\n', "the group store may not use Board"),
    ("an engine folder outside the row", "Classes/Coins.h",
     '#include "engine/render/Renderer.h"\n', "Classes/Coins.h:1: the group store may not use engine/render/"),
    ("a library outside the row", "Classes/Grid.h",
     "#include <msgpack.hpp>\n", "Classes/Grid.h:1: the group puzzle may not use msgpack"),
    ("a test folder named after no group", "tests/game/extra/ExtraTest.cpp",
     "", "tests/game/extra/ is named after no group"),
    ("a use the checker cannot read", "Classes/README.md",
     GAME_README.replace("| `board` |\n", "| `board`, most of the engine |\n"), 'cannot read "most of the engine"'),
    ("a group or file the checker does not know", "Classes/README.md",
     GAME_README.replace("| `board` |\n", "| `bord` |\n"), 'cannot read "`bord`"'),
    ("a dependency the checker cannot read", "engine/README.md",
     ENGINE_README.replace("nothing", "whatever it needs"), 'cannot read "whatever it needs"'),
    ("a cycle besides the allowed one", "engine/README.md",
     ENGINE_README.replace("| nothing |", "| `node/` |"), "a cycle: actions/+node/ -> math/ -> actions/+node/"),
    ("a row for a folder without sources", "engine/README.md",
     ENGINE_README + "| `ghost/` | nothing yet | `base/` |\n", "the table lists ghost/"),
]


def write_tree(root, files):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)


class CheckIncludesTest(unittest.TestCase):
    def problems(self, files):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, files)
            return check_includes.check(root)

    def test_clean_tree_passes(self):
        self.assertEqual(self.problems(CLEAN_TREE), [])

    def test_each_broken_rule_is_reported(self):
        for what, path, text, expected in CASES:
            with self.subTest(what):
                problems = self.problems({**CLEAN_TREE, path: text})
                self.assertEqual(len(problems), 1, problems)
                self.assertIn(expected, problems[0])


if __name__ == "__main__":
    unittest.main()
