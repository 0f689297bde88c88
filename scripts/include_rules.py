#!/usr/bin/env python3
"""Checks the direction of the includes between the source folders.

Every folder has a level in a table (scripts/include_levels.txt for this tree). A source file
may include, through `#include "folder/Header.h"`, headers of its own folder and of folders of
a lower level; folders of one level are peers and include nothing of each other. A model
folder (no "ui" component in its path, and not named on a `ui` line) never includes a header
of a ui folder. A folder that
holds sources but has no level fails the check, so a new folder gets its place on purpose.

Known exceptions are table lines `allow <from> -> <to> : <reason>`; an exception that no
include needs any more fails the check too, so the table does not keep excuses for arrows
that are gone.

Usage: include_rules.py [--root DIR] [--table FILE]
Exit status: 0 when every include follows the table, 1 on violations, 2 on a bad table.
"""

import argparse
import fnmatch
import os
import re
import sys

SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".cc", ".cxx")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


class TableError(Exception):
    pass


class Table:
    def __init__(self):
        self.levels = {}      # exact folder -> level
        self.patterns = []    # (glob, level) in table order
        self.skip = []        # globs of folders that are not checked
        self.allow = {}       # (from, to) -> (reason, table line)
        self.ui = set()       # further folders of window code (the program's main.cpp)

    @staticmethod
    def read(path):
        t = Table()
        with open(path, encoding="utf-8") as f:
            for number, raw in enumerate(f, 1):
                line = raw.split("#", 1)[0].strip()
                if not line:
                    continue
                words = line.split()
                if words[0] == "skip":
                    t.skip.extend(words[1:])
                elif words[0] == "ui":
                    t.ui.update(words[1:])
                elif words[0] == "allow":
                    m = re.fullmatch(r"allow\s+(\S+)\s*->\s*(\S+)\s*:\s*(.+)", line)
                    if not m:
                        raise TableError(f"{path}:{number}: an exception reads "
                                         f"'allow <from> -> <to> : <reason>'")
                    t.allow[(m.group(1), m.group(2))] = (m.group(3).strip(), number)
                else:
                    try:
                        level = int(words[0])
                    except ValueError:
                        raise TableError(f"{path}:{number}: a level line begins with a number")
                    if len(words) < 2:
                        raise TableError(f"{path}:{number}: a level without folders")
                    for folder in words[1:]:
                        if any(c in folder for c in "*?["):
                            t.patterns.append((folder, level))
                        elif folder in t.levels:
                            raise TableError(f"{path}:{number}: {folder} has a level already")
                        else:
                            t.levels[folder] = level
        return t

    def level(self, folder):
        if folder in self.levels:
            return self.levels[folder]
        for pattern, level in self.patterns:
            if fnmatch.fnmatchcase(folder, pattern) and folder.count("/") == pattern.count("/"):
                return level
        return None

    def skipped(self, folder):
        first = folder.split("/", 1)[0]
        return any(fnmatch.fnmatchcase(first, p) or fnmatch.fnmatchcase(folder, p) for p in self.skip)

    def is_ui(self, folder):
        return "ui" in folder.split("/") or folder in self.ui


def source_files(root, table):
    for here, dirs, files in os.walk(root):
        rel = os.path.relpath(here, root).replace(os.sep, "/")
        keep = []
        for d in sorted(dirs):
            sub = d if rel == "." else f"{rel}/{d}"
            if not d.startswith(".") and not table.skipped(sub):
                keep.append(d)
        dirs[:] = keep
        for name in sorted(files):
            if name.endswith(SOURCE_ENDINGS):
                yield rel, os.path.join(here, name)


def check(root, table):
    """Returns (violations, number of files, number of folder-crossing includes)."""
    problems = []
    used = set()
    missing = {}
    files = crossing = 0
    for folder, path in source_files(root, table):
        files += 1
        own = table.level(folder)
        if own is None:
            missing.setdefault(folder, os.path.relpath(path, root))
            continue
        with open(path, encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m or "/" not in m.group(1):
                    continue
                header = m.group(1)
                target = header.rsplit("/", 1)[0]
                if target == folder:
                    continue
                where = f"{os.path.relpath(path, root)}:{number}"
                other = table.level(target)
                if other is None:
                    # A folder of the tree without a level is reported once as missing;
                    # an outside header (a library's own folder) is not ours to judge.
                    if os.path.isdir(os.path.join(root, target)) and not table.skipped(target):
                        missing.setdefault(target, where)
                    continue
                crossing += 1
                if not table.is_ui(folder) and table.is_ui(target):
                    problem = f"{where}: the model folder {folder} includes the ui header {header}"
                elif other >= own:
                    kind = "a peer" if other == own else "a higher"
                    problem = (f"{where}: {folder} (level {own}) includes {header} of "
                               f"{kind} folder {target} (level {other})")
                else:
                    continue
                key = (folder, target)
                if key in table.allow:
                    used.add(key)
                else:
                    problems.append(problem)
    for folder, where in sorted(missing.items()):
        problems.append(f"{where}: the folder {folder} has no level in the table")
    for key, (reason, line) in sorted(table.allow.items()):
        if key not in used:
            problems.append(f"table line {line}: the exception {key[0]} -> {key[1]} is no longer "
                            f"needed; remove it ({reason})")
    return problems, files, crossing


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description="Checks the include levels of the source folders.")
    parser.add_argument("--root", default=os.path.dirname(here))
    parser.add_argument("--table", default=os.path.join(here, "include_levels.txt"))
    args = parser.parse_args(argv)
    try:
        table = Table.read(args.table)
    except (OSError, TableError) as e:
        print(f"include rules: {e}", file=sys.stderr)
        return 2
    problems, files, crossing = check(args.root, table)
    for p in problems:
        print(p)
    if problems:
        print(f"include rules: {len(problems)} violation(s) in {files} files", file=sys.stderr)
        return 1
    print(f"include rules: {files} files, {crossing} includes across folders, "
          f"{len(table.allow)} known exception(s), all follow the table")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
