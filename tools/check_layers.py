#!/usr/bin/env python3
"""Checks every #include of the source tree against the table of allowed layer edges.

Usage: check_layers.py [ROOT]   (ROOT defaults to the repository holding this script)

Prints one line per include that crosses a forbidden edge, as FILE:LINE: FROM -> TO
(included file), and exits with status 1 when there is any.
"""

import os
import re
import sys

# The game logic, lowest first: a layer may include itself and any layer before it. The race
# simulation (race) sits below its pages: it tells them what happens through the race
# events it owns (race/race_events.hpp) and includes no page.
LOGIC = ["core", "platform", "data", "state", "ui", "ui/pages", "race", "race/pages", "career",
         "economy", "game"]

# What each layer outside the logic may include besides itself.
OUTSIDE = {
    # The headless host implements the ports: it sees nothing of the logic above the data.
    "host": {"core", "platform", "data"},
    # The runner, the tests, the benchmarks and the fuzz targets wire a Game to the host.
    "apps": set(LOGIC) | {"host"},
    "tests": set(LOGIC) | {"host", "apps"},
    "bench": set(LOGIC) | {"host", "apps"},
    "fuzz": set(LOGIC) | {"host", "apps", "tests"},
}

# game.hpp is the wiring point: a behaviour is built with the Game and reaches the other
# objects through it. Its .cpp files above the data may include it; no header may, so that
# a header of one layer never drags in the layers above it.
WIRING_POINT = "src/game.hpp"
WIRING_LAYERS = {"state", "ui", "ui/pages", "race", "race/pages", "career", "economy"}

# The page areas, each built by one header that includes its pages. The game's pages call
# each other's operations, so a .cpp of an area's pages may include another area's header,
# above it too. These are the only edges between areas that go up; the race simulation
# below the race pages may not take them.
AREAS = {
    "src/ui/pages/shell_pages.hpp": "ui/pages",
    "src/race/pages/race_pages.hpp": "race/pages",
    "src/career/career_pages.hpp": "career",
    "src/economy/shop_pages.hpp": "economy",
}
PAGE_LAYERS = set(AREAS.values())

# game.hpp holds the areas behind forward declarations: it includes no area and no page
# (a header that includes the page base), so that a page's change rebuilds only its users.
PAGE_BASE = "src/ui/page.hpp"

# Include roots, in the order the build searches them after the including file's folder.
INCLUDE_ROOTS = ["src", "apps", "tests"]
SOURCE_ROOTS = ["src", "apps", "tests", "bench", "fuzz"]
SOURCE_SUFFIXES = (".hpp", ".cpp", ".h", ".cc")

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def layer_of(path):
    """The layer of a repository-relative path, or None for files outside the table."""
    parts = path.split("/")
    if parts[0] != "src":
        return parts[0] if parts[0] in OUTSIDE else None
    if len(parts) == 2:
        return "game" if parts[1].startswith("game") else None
    if parts[1] in ("ui", "race") and len(parts) > 3 and parts[2] == "pages":
        return parts[1] + "/pages"
    return parts[1]


def allowed(source, target, from_layer, to_layer):
    if source == WIRING_POINT and target in AREAS:
        return False
    if from_layer == to_layer:
        return True
    if from_layer in OUTSIDE:
        return to_layer in OUTSIDE[from_layer]
    if to_layer in OUTSIDE:
        return False
    if LOGIC.index(to_layer) < LOGIC.index(from_layer):
        return True
    if target in AREAS:
        return source.endswith(".cpp") and from_layer in PAGE_LAYERS
    return (target == WIRING_POINT and source.endswith(".cpp") and from_layer in WIRING_LAYERS)


def is_page(root, path):
    """Whether a header declares a page, that is includes the page base itself."""
    if not path.endswith(".hpp"):
        return False
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as text:
        return any(resolve(root, path, *m.groups()) == PAGE_BASE
                   for m in map(INCLUDE.match, text) if m)


def resolve(root, source, kind, name):
    """The repository-relative file an include names, or None when it is not in the tree."""
    folders = [os.path.dirname(source)] if kind == '"' else []
    for folder in folders + INCLUDE_ROOTS:
        candidate = os.path.normpath(os.path.join(folder, name))
        if os.path.isfile(os.path.join(root, candidate)):
            return candidate.replace(os.sep, "/")
    return None


def sources(root):
    for top in SOURCE_ROOTS:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def check(root):
    """Every forbidden or unresolvable include, as printable lines."""
    problems = []
    for source in sources(root):
        from_layer = layer_of(source)
        with open(os.path.join(root, source), encoding="utf-8", errors="replace") as text:
            for number, line in enumerate(text, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                kind, name = match.groups()
                target = resolve(root, source, kind, name)
                where = f"{source}:{number}"
                if target is None:
                    if kind == '"':
                        problems.append(f"{where}: includes \"{name}\", which is not in the tree")
                    continue
                to_layer = layer_of(target)
                if from_layer is None or to_layer is None:
                    unknown = source if from_layer is None else target
                    problems.append(f"{where}: {unknown} belongs to no layer of the table")
                elif not allowed(source, target, from_layer, to_layer):
                    problems.append(f"{where}: {from_layer} -> {to_layer} ({target}) is not allowed")
                elif source == WIRING_POINT and is_page(root, target):
                    problems.append(f"{where}: game.hpp includes the page {target}")
    return problems


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    problems = check(root)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include(s) cross a forbidden layer edge (table in {argv[0]})")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
