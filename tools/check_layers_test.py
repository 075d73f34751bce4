#!/usr/bin/env python3
"""Tests of the layer check on small trees of its own."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402

# Files every tree holds, so that includes resolve.
TREE = [
    "src/core/log.hpp",
    "src/platform/ports.hpp",
    "src/data/game_data.hpp",
    "src/state/player_data.hpp",
    "src/ui/page.hpp",
    "src/ui/controls/button.hpp",
    "src/ui/pages/shell_pages.hpp",
    "src/race/car.hpp",
    "src/career/story.hpp",
    "src/career/career_pages.hpp",
    "src/race/pages/race_pages.hpp",
    "src/race/pages/battle.hpp",
    "src/economy/shop.hpp",
    "src/economy/shop_pages.hpp",
    "src/game.hpp",
    "src/host/headless_host.hpp",
    "apps/runner/session.hpp",
    "tests/support/game_fixture.hpp",
]

# (including file, include line, forbidden edge it reports or None when allowed)
CASES = [
    ("src/race/car.cpp", '#include "host/headless_host.hpp"', "race -> host"),
    ("src/race/car.cpp", '#include <host/headless_host.hpp>', "race -> host"),
    ("src/core/log.cpp", '#include "data/game_data.hpp"', "core -> data"),
    ("src/data/x.hpp", '#include "state/player_data.hpp"', "data -> state"),
    ("src/ui/controls/x.cpp", '#include "ui/pages/shell_pages.hpp"', "ui -> ui/pages"),
    ("src/race/x.hpp", '#include "career/story.hpp"', "race -> career"),
    ("src/host/x.cpp", '#include "state/player_data.hpp"', "host -> state"),
    ("src/host/x.cpp", '#include "ui/page.hpp"', "host -> ui"),
    ("src/host/x.hpp", '#include "game.hpp"', "host -> game"),
    ("src/state/x.cpp", '#include "runner/session.hpp"', "state -> apps"),
    ("apps/runner/x.cpp", '#include "support/game_fixture.hpp"', "apps -> tests"),
    # A header may not reach up through the wiring point; core, platform and data never do.
    ("src/race/pages/x.hpp", '#include "game.hpp"', "race/pages -> game"),
    ("src/race/x.hpp", '#include "game.hpp"', "race -> game"),
    ("src/data/x.cpp", '#include "game.hpp"', "data -> game"),
    ("src/ui/controls/x.cpp", '#include "../../game.hpp"', None),
    ("src/race/pages/x.cpp", '#include "game.hpp"', None),
    ("src/state/x.cpp", '#include "game.hpp"', None),
    ("src/economy/x.cpp", '#include "race/car.hpp"', None),
    ("src/ui/controls/x.cpp", '#include "ui/page.hpp"', None),
    ("src/ui/x.cpp", '#include "ui/controls/button.hpp"', None),
    ("src/race/x.cpp", '#include "car.hpp"', None),
    ("src/host/x.cpp", '#include "data/game_data.hpp"', None),
    ("src/host/x.cpp", '#include "platform/ports.hpp"', None),
    ("src/game.cpp", '#include "economy/shop_pages.hpp"', None),
    ("apps/runner/x.cpp", '#include "host/headless_host.hpp"', None),
    ("tests/race/x.cpp", '#include "runner/session.hpp"', None),
    ("tests/race/x.cpp", '#include "support/game_fixture.hpp"', None),
    ("fuzz/x.cpp", '#include "game.hpp"', None),
    ("src/race/x.cpp", "#include <nlohmann/json.hpp>", None),
    # A page's .cpp calls the pages of another area, above it too, through the area's header
    # only; headers never, and game.hpp holds the areas behind forward declarations.
    ("src/ui/pages/x.cpp", '#include "economy/shop_pages.hpp"', None),
    ("src/race/pages/x.cpp", '#include "career/career_pages.hpp"', None),
    ("src/career/x.cpp", '#include "ui/pages/shell_pages.hpp"', None),
    ("src/ui/pages/x.hpp", '#include "economy/shop_pages.hpp"', "ui/pages -> economy"),
    ("src/ui/pages/x.cpp", '#include "economy/shop.hpp"', "ui/pages -> economy"),
    ("src/state/x.cpp", '#include "economy/shop_pages.hpp"', "state -> economy"),
    ("src/game.hpp", '#include "economy/shop_pages.hpp"', "game -> economy"),
    ("src/game.cpp", '#include "career/career_pages.hpp"', None),
    # The race simulation tells its pages through its events; it includes no page at all.
    ("src/race/x.cpp", '#include "race/pages/battle.hpp"', "race -> race/pages"),
    ("src/race/x.cpp", '#include "pages/race_pages.hpp"', "race -> race/pages"),
    ("src/race/x.cpp", '#include "career/career_pages.hpp"', "race -> career"),
    ("src/race/track/x.cpp", '#include "race/pages/race_pages.hpp"', "race -> race/pages"),
    ("src/race/pages/x.cpp", '#include "race/car.hpp"', None),
    ("src/race/pages/x.cpp", '#include "battle.hpp"', None),
    ("src/career/x.cpp", '#include "race/pages/battle.hpp"', None),
]


class CheckLayersTest(unittest.TestCase):
    def tree(self, files):
        root = tempfile.TemporaryDirectory()
        self.addCleanup(root.cleanup)
        for path, text in files.items():
            full = os.path.join(root.name, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as out:
                out.write(text)
        return root.name

    def check(self, source, line):
        files = {path: "#pragma once\n" for path in TREE}
        files[source] = f"// a file\n{line}\n"
        return check_layers.check(self.tree(files))

    def test_edges(self):
        for source, line, edge in CASES:
            with self.subTest(source=source, line=line):
                problems = self.check(source, line)
                if edge is None:
                    self.assertEqual(problems, [])
                else:
                    self.assertEqual(len(problems), 1, problems)
                    self.assertTrue(problems[0].startswith(f"{source}:2: {edge} ("), problems[0])

    def test_spaced_includes_are_read(self):
        # The preprocessor takes blanks and tabs before and after the hash.
        for line in ('#  include "host/headless_host.hpp"', '  #include "host/headless_host.hpp"',
                     '\t# \tinclude <host/headless_host.hpp>', '#include"host/headless_host.hpp"'):
            with self.subTest(line=line):
                problems = self.check("src/race/car.cpp", line)
                self.assertEqual(len(problems), 1, problems)
                self.assertTrue(problems[0].startswith("src/race/car.cpp:2: race -> host ("), problems[0])

    def test_game_hpp_includes_no_page(self):
        files = {path: "#pragma once\n" for path in TREE}
        files["src/career/story.hpp"] = '#pragma once\n#include "ui/page.hpp"\n'
        files["src/game.hpp"] = '#pragma once\n#include "race/car.hpp"\n#include "career/story.hpp"\n'
        problems = check_layers.check(self.tree(files))
        self.assertEqual(problems, ["src/game.hpp:3: game.hpp includes the page src/career/story.hpp"])

    def test_include_outside_the_tree_is_named(self):
        problems = self.check("src/race/x.cpp", '#include "race/no_such.hpp"')
        self.assertEqual(problems, ['src/race/x.cpp:2: includes "race/no_such.hpp", which is not in the tree'])

    def test_exit_status_and_output_name_the_crossing(self):
        files = {path: "#pragma once\n" for path in TREE}
        files["src/race/car.cpp"] = '#include "host/headless_host.hpp"\n'
        root = self.tree(files)
        self.assertEqual(check_layers.main(["check_layers.py", root]), 1)
        files["src/race/car.cpp"] = '#include "race/car.hpp"\n'
        self.assertEqual(check_layers.main(["check_layers.py", self.tree(files)]), 0)


if __name__ == "__main__":
    unittest.main()
