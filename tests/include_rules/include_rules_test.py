#!/usr/bin/env python3
"""The include checker on a tiny tree (tests/fixtures/include_rules) that breaks both rules on
purpose: the checker has to fail and name each broken include, and pass once they are gone."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))
CHECKER = os.path.join(SOURCE, "scripts", "include_rules.py")
FIXTURE = os.path.join(SOURCE, "tests", "fixtures", "include_rules")

LEVEL_BREAK = "low/Nizky.h:3: low (level 0) includes high/Vysoky.h of a higher folder high (level 10)"
UI_BREAK = "high/Model.cpp:3: the model folder high includes the ui header low/ui/Okno.h"


class IncludeRulesTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="include_rules_")
        self.root = os.path.join(self.tmp, "tree")
        shutil.copytree(FIXTURE, self.root)
        self.table = os.path.join(self.root, "levels.txt")

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def write(self, rel, text, append=False):
        path = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "a" if append else "w", encoding="utf-8") as f:
            f.write(text)

    def drop_line(self, rel, line):
        path = os.path.join(self.root, rel)
        with open(path, encoding="utf-8") as f:
            lines = f.read().splitlines(keepends=True)
        kept = [l for l in lines if l.strip() != line]
        self.assertEqual(len(kept), len(lines) - 1, f"{line!r} not found once in {rel}")
        with open(path, "w", encoding="utf-8") as f:
            f.writelines(kept)

    def run_checker(self):
        p = subprocess.run([sys.executable, CHECKER, "--root", self.root, "--table", self.table],
                           capture_output=True, text=True, timeout=60)
        problems = [l for l in p.stdout.splitlines() if l.strip()]
        return p.returncode, problems, p.stderr

    def test_the_fixture_fails_naming_both_broken_includes(self):
        code, problems, _ = self.run_checker()
        self.assertEqual(code, 1)
        self.assertEqual(sorted(problems), sorted([LEVEL_BREAK, UI_BREAK]))

    def test_cases(self):
        # (what is changed, exit status, the lines the checker prints; None: a passing summary)
        cases = [
            ("both broken includes removed",
             [("drop", "low/Nizky.h", '#include "high/Vysoky.h"'),
              ("drop", "high/Model.cpp", '#include "low/ui/Okno.h"')], 0, None),
            ("an exception excuses the level break only",
             [("append", "levels.txt", "allow low -> high : kept for a test\n")], 1, [UI_BREAK]),
            ("an exception excuses the ui rule for its pair only",
             [("append", "levels.txt", "allow high -> low/ui : kept for a test\n")], 1, [LEVEL_BREAK]),
            ("an exception for an include the rules allow anyway is not needed",
             [("append", "levels.txt", "allow high -> low : kept for a test\n")], 1,
             [LEVEL_BREAK, UI_BREAK,
              "table line 6: the exception high -> low is no longer needed; remove it (kept for a test)"]),
            ("an exception that no include needs any more",
             [("drop", "low/Nizky.h", '#include "high/Vysoky.h"'),
              ("drop", "high/Model.cpp", '#include "low/ui/Okno.h"'),
              ("append", "levels.txt", "allow low -> high : gone since\n")], 1,
             ["table line 6: the exception low -> high is no longer needed; remove it (gone since)"]),
            ("peers of one level include nothing of each other",
             [("drop", "low/Nizky.h", '#include "high/Vysoky.h"'),
              ("drop", "high/Model.cpp", '#include "low/ui/Okno.h"'),
              ("append", "levels.txt", "10 side\n"),
              ("write", "side/Vedle.h", '#include "high/Vysoky.h"\n')], 1,
             ["side/Vedle.h:1: side (level 10) includes high/Vysoky.h of a peer folder high (level 10)"]),
            ("a folder with sources and no level",
             [("drop", "low/Nizky.h", '#include "high/Vysoky.h"'),
              ("drop", "high/Model.cpp", '#include "low/ui/Okno.h"'),
              ("write", "novy/Novy.h", '#include "low/Nizky.h"\n')], 1,
             ["novy/Novy.h: the folder novy has no level in the table"]),
            ("a header of an outside library and one without a folder are not judged",
             [("drop", "low/Nizky.h", '#include "high/Vysoky.h"'),
              ("drop", "high/Model.cpp", '#include "low/ui/Okno.h"'),
              ("write", "low/Cizi.cpp", '#include "gtest/gtest.h"\n#include "Nizky.h"\n')], 0, None),
            ("a folder level given by a pattern",
             [("append", "levels.txt", "3 */ui\n"),
              ("write", "high/ui/Okno2.h", '#include "high/Vysoky.h"\n')], 1,
             [LEVEL_BREAK, UI_BREAK,
              "high/ui/Okno2.h:1: high/ui (level 3) includes high/Vysoky.h of a higher folder high (level 10)"]),
        ]
        for name, changes, code, expected in cases:
            with self.subTest(name):
                self.tearDown()
                self.setUp()
                for change in changes:
                    if change[0] == "drop":
                        self.drop_line(change[1], change[2])
                    elif change[0] == "append":
                        self.write(change[1], change[2], append=True)
                    else:
                        self.write(change[1], change[2])
                got_code, problems, _ = self.run_checker()
                self.assertEqual(got_code, code, problems)
                if expected is None:
                    self.assertEqual(len(problems), 1)
                    self.assertIn("all follow the table", problems[0])
                else:
                    self.assertEqual(sorted(problems), sorted(expected))

    def test_a_bad_table_is_refused(self):
        for line in ["allow low high\n", "x low\n", "7\n", "0 low\n"]:
            with self.subTest(line=line.strip()):
                with open(self.table, encoding="utf-8") as f:
                    original = f.read()
                self.write("levels.txt", line, append=True)
                code, problems, err = self.run_checker()
                self.assertEqual(code, 2, problems)
                self.assertIn("levels.txt:6:", err)
                self.write("levels.txt", original)


if __name__ == "__main__":
    unittest.main()
