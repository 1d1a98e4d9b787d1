#!/usr/bin/python3
"""Checks the #include lines of the engine and the game against the house rules:

- a file in an engine folder includes headers of its own folder, of the engine
  folders and of the libraries that the folder's row of the table in
  engine/README.md lists under "may depend on", and standard or system headers;
  nothing outside engine/;
- a file of the game (Classes/, flat) includes headers of its own group and
  what its group's row of the table in Classes/README.md lists under "may use"
  (other groups, single files, engine folders or the whole engine, libraries),
  and standard or system headers; nothing of desktop/, tests/ or any other
  folder, nor a test library;
- Classes/README.md names every class of Classes/ in exactly one group, and
  every folder of tests/game/ is named after one of its groups.

    tests/layering/check_includes.py [ROOT]

Prints one line per broken rule and exits with 1 when there is any.
"""

import fnmatch
import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".hpp", ".inl", ".c", ".cc", ".cpp")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
BACKTICKED = re.compile(r"`([^`]+)`")
# Text in brackets in a "may depend on" cell is a remark, not a dependency.
REMARK = re.compile(r"\([^)]*\)")

# Headers of the libraries that the tables may name, by the name the table uses.
# Angle-bracket headers of none of these are the C++ library's or the system's.
LIBRARY_HEADERS = [
    ("SDL2_image", ["SDL_image.h", "SDL2/SDL_image.h"]),
    ("SDL2_mixer", ["SDL_mixer.h", "SDL2/SDL_mixer.h"]),
    ("SDL2_ttf", ["SDL_ttf.h", "SDL2/SDL_ttf.h"]),
    ("SDL2", ["SDL.h", "SDL_*.h", "SDL2/*"]),
    ("OpenGL ES 2.0", ["GLES2/*", "GLES3/*"]),
    ("EGL", ["EGL/*", "KHR/*"]),
    ("libplist", ["plist/*"]),
    ("msgpack", ["msgpack.hpp", "msgpack/*"]),
    ("GoogleTest", ["gtest/*", "gmock/*"]),
    ("Google Benchmark", ["benchmark/*"]),
]
TEST_LIBRARIES = {"GoogleTest", "Google Benchmark"}
# The one cycle between engine folders that engine/README.md allows.
ALLOWED_CYCLE = {"node", "actions"}
# Table entries that allow no engine folder and no library.
NOTHING = {"nothing", "the C++ library only"}


def library_of(header):
    for library, patterns in LIBRARY_HEADERS:
        if any(fnmatch.fnmatchcase(header, pattern) for pattern in patterns):
            return library
    return None


def markdown_rows(path, first_column):
    """The rows of the table whose header starts with `first_column`, as lists of
    cells, with their line numbers."""
    return markdown_table(path, first_column)[1]


def markdown_table(path, first_column):
    """The header cells of that table and its rows."""
    header, rows, in_table = [], [], False
    if not os.path.exists(path):
        return header, rows
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line.startswith("|"):
                in_table = False
                continue
            cells = [cell.strip() for cell in line.strip("|").split("|")]
            if not in_table:
                in_table = cells[0] == first_column
                if in_table and not header:
                    header = cells
            elif not set(line) <= set("|-: "):
                rows.append((number, cells))
    return header, rows


def read_engine_table(root, problems):
    """folder -> (engine folders, libraries) that it may depend on."""
    readme = os.path.join(root, "engine", "README.md")
    table = {}
    for number, cells in markdown_rows(readme, "folder"):
        where = f"engine/README.md:{number}"
        if len(cells) < 3:
            problems.append(f"{where}: a row needs a folder and what it may depend on")
            continue
        folder = cells[0].strip("`").rstrip("/")
        deps = REMARK.sub("", cells[-1])
        folders = {name.rstrip("/") for name in BACKTICKED.findall(deps) if name.endswith("/")}
        libraries = set()
        for entry in BACKTICKED.sub("", deps).split(","):
            entry = entry.strip()
            if not entry or entry in NOTHING:
                continue
            if any(entry == library for library, _ in LIBRARY_HEADERS):
                libraries.add(entry)
            else:
                problems.append(f'{where}: cannot read "{entry}" (name engine folders as `name/`, '
                                f"or a library of {', '.join(name for name, _ in LIBRARY_HEADERS)})")
        table[folder] = (folders, libraries)
    if not table:
        problems.append('engine/README.md: no table of folders and what each "may depend on"')
    return table


def check_table_cycles(table, problems):
    """Any cycle the table allows besides the one between ALLOWED_CYCLE's
    folders, which counts as a single folder here."""

    def merged(folder):
        return "+".join(sorted(ALLOWED_CYCLE)) if folder in ALLOWED_CYCLE else folder

    graph = {}
    for folder, (folders, _) in table.items():
        graph.setdefault(merged(folder), set()).update(merged(f) for f in folders if merged(f) != merged(folder))
    state, path = {}, []

    def visit(folder):
        state[folder] = "open"
        path.append(folder)
        for used in sorted(graph.get(folder, ())):
            if state.get(used) == "open":
                cycle = path[path.index(used):] + [used]
                problems.append(f"engine/README.md: the table lets folders depend on each other in a cycle: "
                                f"{' -> '.join('+'.join(part + '/' for part in name.split('+')) for name in cycle)}")
            elif used not in state:
                visit(used)
        path.pop()
        state[folder] = "done"

    for folder in sorted(graph):
        if folder not in state:
            visit(folder)


def sources(folder):
    for directory, _, files in os.walk(folder):
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.join(directory, name)


def includes(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            match = INCLUDE.match(line)
            if match:
                yield number, match.group(1) == "<", match.group(2)


def resolve(root, source, angled, header):
    """The included file as a path from the root when it is one of the project's
    (engine headers by their include path, others beside the including file;
    a quoted name found in neither way is answered as written), else None: a
    standard, system or library header."""
    if header.startswith("engine/"):
        return os.path.normpath(header)
    if angled:
        return None
    beside = os.path.normpath(os.path.join(os.path.dirname(source), header))
    return os.path.relpath(beside, root) if os.path.exists(beside) else header


def check_engine(root, table, problems):
    engine = os.path.join(root, "engine")
    present = set()
    for source in sources(engine):
        relative = os.path.relpath(source, root)
        folder = os.path.relpath(source, engine).split(os.sep)[0]
        present.add(folder)
        if folder not in table:
            problems.append(f"{relative}: engine/{folder}/ has no row in engine/README.md's table")
            continue
        folders, libraries = table[folder]
        for number, angled, header in includes(source):
            where = f"{relative}:{number}"
            target = resolve(root, source, angled, header)
            if target is None:
                library = library_of(header)
                if library and library not in libraries:
                    problems.append(f"{where}: {folder}/ may not use {library} (<{header}>)")
            elif not target.startswith("engine/"):
                problems.append(f'{where}: the engine includes "{header}", which is not in engine/')
            else:
                used = target.split("/")[1]
                if used != folder and used not in folders:
                    problems.append(f'{where}: {folder}/ may not depend on {used}/ ("{header}")')
    for folder in sorted(set(table) - present):
        problems.append(f"engine/README.md: the table lists {folder}/, which holds no sources")


class Group:
    def __init__(self, name, where):
        self.name = name
        self.where = where
        self.files = set()
        self.groups = set()  # other groups whose files it may include
        self.single_files = set()  # files of other groups it may include
        self.engine = set()  # engine folders, or ALL_OF_ENGINE
        self.libraries = set()
        self.uses_cell = ""


ALL_OF_ENGINE = "the engine"


def read_game_table(root, problems):
    """The groups of Classes/README.md, each with its files and what it may use,
    and the group of each file."""
    header, rows = markdown_table(os.path.join(root, "Classes", "README.md"), "group")
    if not rows:
        problems.append("Classes/README.md: no table of groups, their files and what each may use")
        return {}, {}
    if "files" not in header or "may use" not in header:
        problems.append('Classes/README.md: the table of groups needs the columns "files" and "may use"')
        return {}, {}
    files_column, uses_column = header.index("files"), header.index("may use")
    groups, named_in = {}, {}
    for number, cells in rows:
        where = f"Classes/README.md:{number}"
        if len(cells) <= max(files_column, uses_column):
            problems.append(f"{where}: a row needs a group, its files and what it may use")
            continue
        group = Group(cells[0].strip("`"), where)
        groups[group.name] = group
        for name in BACKTICKED.findall(cells[files_column]):
            group.files.add(name)
            named_in.setdefault(name, []).append(group)
        group.uses_cell = cells[uses_column]
    # A row may name groups and files of rows below it.
    for group in groups.values():
        read_uses(group, group.uses_cell, groups, named_in, problems)
    return groups, named_in


def read_uses(group, cell, groups, named_in, problems):
    uses = REMARK.sub("", cell)
    for name in BACKTICKED.findall(uses):
        if name.endswith("/"):
            group.engine.add(name.rstrip("/"))
        elif name in groups:
            group.groups.add(name)
        elif name in named_in:
            group.single_files.add(name)
        else:
            problems.append(f'{group.where}: cannot read "`{name}`" (name a group, a file of '
                            "another group or an engine folder as `name/`)")
    for entry in BACKTICKED.sub("", uses).split(","):
        entry = entry.strip()
        if not entry:
            continue
        if entry == ALL_OF_ENGINE:
            group.engine.add(ALL_OF_ENGINE)
        elif any(entry == library for library, _ in LIBRARY_HEADERS):
            group.libraries.add(entry)
        else:
            problems.append(f'{group.where}: cannot read "{entry}" (name groups and files in '
                            f'backticks, "{ALL_OF_ENGINE}", or a library of '
                            f"{', '.join(name for name, _ in LIBRARY_HEADERS)})")


def check_game_groups(root, groups, named_in, problems):
    game = os.path.join(root, "Classes")
    classes = {os.path.splitext(name)[0] for name in os.listdir(game) if name.endswith(SOURCE_SUFFIXES)}
    for name in sorted(classes - set(named_in)):
        problems.append(f"Classes/README.md: {name} is in no group")
    for name, where in sorted(named_in.items()):
        if name not in classes:
            problems.append(f"Classes/README.md: {name}, in {where[0].name}, is not a file of Classes/")
        elif len(where) > 1:
            problems.append(f"Classes/README.md: {name} is in more than one group: "
                            f"{', '.join(group.name for group in where)}")
    tests = os.path.join(root, "tests", "game")
    folders = {name for name in os.listdir(tests) if os.path.isdir(os.path.join(tests, name))} \
        if os.path.isdir(tests) else set()
    for folder in sorted(folders - set(groups)):
        problems.append(f"tests/game/{folder}/ is named after no group of Classes/README.md")


def check_game(root, named_in, problems):
    game = os.path.join(root, "Classes")
    for source in sources(game):
        relative = os.path.relpath(source, root)
        if os.path.dirname(source) != game:
            problems.append(f"{relative}: the game is flat; its files lie in Classes/ itself")
        owners = named_in.get(os.path.splitext(os.path.basename(source))[0], [])
        group = owners[0] if len(owners) == 1 else None
        for number, angled, header in includes(source):
            where = f"{relative}:{number}"
            target = resolve(root, source, angled, header)
            if target is None:
                library = library_of(header)
                if library in TEST_LIBRARIES:
                    problems.append(f"{where}: the game uses the test library {library} (<{header}>)")
                elif library and group and library not in group.libraries:
                    problems.append(f"{where}: the group {group.name} may not use {library} (<{header}>)")
            elif target.startswith("engine/"):
                used = target.split("/")[1]
                if group and ALL_OF_ENGINE not in group.engine and used not in group.engine:
                    problems.append(f'{where}: the group {group.name} may not use engine/{used}/ ("{header}")')
            elif target.startswith("Classes/") and os.path.dirname(target) == "Classes":
                name = os.path.splitext(os.path.basename(target))[0]
                other = named_in.get(name, [])
                if group and len(other) == 1 and other[0] is not group \
                        and other[0].name not in group.groups and name not in group.single_files:
                    problems.append(f'{where}: the group {group.name} may not use {name} '
                                    f'of the group {other[0].name} ("{header}")')
            else:
                problems.append(f'{where}: the game includes "{header}", which is neither the game\'s nor the engine\'s')


def check(root):
    problems = []
    table = read_engine_table(root, problems)
    check_table_cycles(table, problems)
    check_engine(root, table, problems)
    groups, named_in = read_game_table(root, problems)
    check_game_groups(root, groups, named_in, problems)
    check_game(root, named_in, problems)
    return problems


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    problems = check(os.path.abspath(root))
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
