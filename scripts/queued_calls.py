#!/usr/bin/env python3
"""Finds calls a test queues for later with no object of their own.

A test answers the dialog it is about to open with a timer's call (QTimer::singleShot). A call
given no object to live on (QTimer::singleShot(0, [&] { ... })) outlives the case that queued
it: when the dialog never opened because the case failed before, the call runs in the next
case, among that case's windows, with the locals it captured gone, and crashes the rest of the
test program. Each call names an object of the case (tests/common/ZaPripadu.h), of the loop's
turn it belongs to, or the dialog it answers, and goes with it.

The check reads every source and header under the tests folder, strips comments and strings,
and reports each QTimer::singleShot whose arguments are only a time and a callable (or a time,
a timer type and a callable).

Usage: queued_calls.py [--root DIR]
Exit status: 0 when every queued call has an object, 1 when some have none.
"""

import argparse
import os
import re
import sys

SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".cc", ".cxx")

STRIP = re.compile(r"""
    (?P<raw>(?:u8|u|U|L)?R"(?P<delim>[^(\s]*)\((?:.|\n)*?\)(?P=delim)")
  | (?P<line>//[^\n]*)
  | (?P<block>/\*(?:.|\n)*?\*/)
  | (?P<string>(?:u8|u|U|L)?"(?:\\.|[^"\\\n])*")
  | (?P<char>'(?:\\.|[^'\\\n])+')
""", re.VERBOSE)

CALL = re.compile(r"\bQTimer\s*::\s*singleShot\s*\(")


def blank(match):
    """Comments and strings become spaces, keeping the lines where they were."""
    text = match.group(0)
    if match.group("string") or match.group("char") or match.group("raw"):
        return '""' + re.sub(r"[^\n]", " ", text[2:])
    return re.sub(r"[^\n]", " ", text)


def arguments(text, start):
    """The top-level arguments of the call whose "(" stands at start."""
    depth, current, found = 0, [], []
    for i in range(start, len(text)):
        c = text[i]
        if c in "([{":
            depth += 1
            if depth == 1:
                continue
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                found.append("".join(current).strip())
                return found
        elif c == "," and depth == 1:
            found.append("".join(current).strip())
            current = []
            continue
        current.append(c)
    return found


def problems(path, text):
    code = STRIP.sub(blank, text)
    for m in CALL.finditer(code):
        args = arguments(code, m.end() - 1)
        timer_type = len(args) == 3 and re.match(r"Qt\s*::\s*(PreciseTimer|CoarseTimer|VeryCoarseTimer)$", args[1])
        if len(args) == 2 or timer_type:
            line = code.count("\n", 0, m.start()) + 1
            yield f"{path}:{line}: QTimer::singleShot with no object of its own outlives its case"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    options = parser.parse_args()
    tests = os.path.join(options.root, "tests")
    found = []
    for folder, subfolders, files in os.walk(tests):
        subfolders.sort()
        for name in sorted(files):
            if not name.endswith(SOURCE_ENDINGS):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8", errors="replace") as f:
                found.extend(problems(os.path.relpath(path, options.root), f.read()))
    for p in found:
        print(p)
    if found:
        print(f"{len(found)} queued calls with no object; give each the case's (tests/common/ZaPripadu.h)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
