#!/usr/bin/env python3
"""Finds two classes of one name in the program's libraries.

Every folder of the tree is a static library and the program links them all. Two classes
that share a fully qualified name but are defined in two places break the one-definition
rule: their inline members and implicit destructors get the same symbols, the linker keeps
one of each without a word, and the other class then runs with the wrong code.

The check reads every source and header of the library folders, follows namespace and brace
nesting, and records each class, struct or union defined at namespace scope (outside
anonymous namespaces, functions and other classes) under its qualified name. A name defined
in two files fails the check, with both places.

Usage: one_class_per_name.py [--root DIR] [--skip GLOB]...
Exit status: 0 when every name is defined once, 1 when some are defined twice.
"""

import argparse
import fnmatch
import os
import re
import sys

SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".cc", ".cxx")
# Folders that are not libraries of the program: tests, benchmarks, fuzz targets, builds.
DEFAULT_SKIP = ["tests", "tests/*", "bench", "bench/*", "fuzz", "fuzz/*", "build*", ".*", "scripts", "scripts/*",
                "resources", "resources/*", "cmake", "cmake/*", "docs", "docs/*"]

TOKEN = re.compile(r"""
    (?P<ident>[A-Za-z_]\w*)
  | (?P<scope>::)
  | (?P<punct>[{};<>():,=])
  | (?P<other>\S)
""", re.VERBOSE)


STRIP = re.compile(r"""
    (?P<raw>(?:u8|u|U|L)?R"(?P<delim>[^(\s]*)\((?:.|\n)*?\)(?P=delim)")
  | (?P<line>//[^\n]*)
  | (?P<block>/\*(?:.|\n)*?\*/)
  | (?P<string>"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*')
  | (?P<pre>^[ \t]*\#(?:\\\n|[^\n])*)
""", re.VERBOSE | re.MULTILINE)


def strip_code(text):
    """Removes comments, string and character literals and preprocessor lines, keeping the
    line breaks so that line numbers stay true."""
    def keep_lines(m):
        kept = "\n" * m.group(0).count("\n")
        return ('""' + kept) if (m.group("raw") or m.group("string")) else (" " + kept)
    return STRIP.sub(keep_lines, text)


def class_definitions(text):
    """Yields (qualified name, line) of every class defined at namespace scope."""
    code = strip_code(text)
    tokens = []
    line = 1
    pos = 0
    for m in TOKEN.finditer(code):
        line += code.count("\n", pos, m.start())
        pos = m.start()
        tokens.append((m.group(0), line))
    # Scope stack: ("ns", name) for a named namespace, ("anon", None), ("class", name) or
    # ("block", None) for anything else in braces.
    stack = []
    i, n = 0, len(tokens)
    while i < n:
        tok, ln = tokens[i]
        if tok == "namespace":
            # namespace A::B { ... }, namespace { ... }, namespace X = Y;
            j = i + 1
            names = []
            while j < n and (tokens[j][0] == "::" or re.match(r"[A-Za-z_]\w*$", tokens[j][0])):
                if tokens[j][0] != "::" and tokens[j][0] != "inline":
                    names.append(tokens[j][0])
                j += 1
            if j < n and tokens[j][0] == "{":
                stack.append(("ns", names) if names else ("anon", None))
                i = j + 1
                continue
            i = j
            continue
        if tok in ("class", "struct", "union") and not (i > 0 and tokens[i - 1][0] == "enum"):
            # The name, then (final) and bases up to "{" define a class; ";" or anything that
            # is not part of a class head is a declaration or an elaborated type.
            j = i + 1
            # Attributes and alignment specifiers before the name.
            while j < n and tokens[j][0] in ("alignas", "[", "__attribute__"):
                depth = 0
                while j < n:
                    if tokens[j][0] in ("(", "["):
                        depth += 1
                    elif tokens[j][0] in (")", "]"):
                        depth -= 1
                        if depth == 0:
                            j += 1
                            break
                    j += 1
            name_parts = []
            while j < n and (tokens[j][0] == "::" or re.match(r"[A-Za-z_]\w*$", tokens[j][0])):
                if tokens[j][0] in ("final",):
                    j += 1
                    break
                name_parts.append(tokens[j][0])
                j += 1
            specialised = j < n and tokens[j][0] == "<"
            k = j
            if k < n and tokens[k][0] == ":":
                # Bases: skip to the "{" at angle depth 0, or give up at ";".
                depth = 0
                while k < n and not (tokens[k][0] == "{" and depth == 0) and tokens[k][0] != ";":
                    if tokens[k][0] == "<":
                        depth += 1
                    elif tokens[k][0] == ">":
                        depth = max(0, depth - 1)
                    k += 1
            if name_parts and k < n and tokens[k][0] == "{":
                name = "".join(name_parts)
                at_namespace_scope = all(kind == "ns" for kind, _ in stack)
                if at_namespace_scope and not specialised:
                    prefix = "::".join(part for _, names in stack for part in names)
                    yield ((prefix + "::" if prefix else "") + name, ln)
                stack.append(("class", name))
                i = k + 1
                continue
            i = j
            continue
        if tok == "{":
            stack.append(("block", None))
        elif tok == "}":
            if stack:
                stack.pop()
        i += 1


def library_of(rel_path):
    folder = os.path.dirname(rel_path)
    return folder if folder else "."


def skipped(rel_folder, skip):
    return any(fnmatch.fnmatch(rel_folder, g) for g in skip)


def check(root, skip):
    seen = {}   # qualified name -> [(file, line)]
    for folder, dirs, files in os.walk(root):
        rel_folder = os.path.relpath(folder, root)
        if rel_folder != "." and skipped(rel_folder, skip):
            dirs[:] = []
            continue
        dirs.sort()
        for name in sorted(files):
            if not name.endswith(SOURCE_ENDINGS):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, root)
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
            for qualified, line in class_definitions(text):
                seen.setdefault(qualified, []).append((rel, line))
    problems = []
    for qualified in sorted(seen):
        places = seen[qualified]
        if len(places) > 1:
            libraries = sorted({library_of(p) for p, _ in places})
            where = ", ".join(f"{p}:{ln}" for p, ln in places)
            problems.append(f"class {qualified} is defined {len(places)} times "
                            f"(libraries {', '.join(libraries)}): {where}")
    return problems


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    parser.add_argument("--skip", action="append", default=[], help="glob of folders to leave out")
    args = parser.parse_args(argv)
    problems = check(os.path.abspath(args.root), DEFAULT_SKIP + args.skip)
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} class names are defined more than once; give each class its own name "
              "or put a file's own helpers into an anonymous namespace.")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
