#!/usr/bin/env python3
"""Shows the one-class-per-name check failing where it must and passing where names only look alike."""

import os
import subprocess
import sys
import tempfile

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "one_class_per_name.py")

# (files of a small tree, names the check must report)
CASES = [
    # Two libraries, one name: the fault that once broke a destructor.
    ({"core/ui/Seznam.h": "class tSeznam {\npublic:\n  int Pridej();\n};\n",
      "planview/ui/Otaceni.h": "#include <vector>\nclass tSeznam {\n  std::vector<int> v;\n};\n"},
     ["tSeznam"]),
    # A struct in a source file outside any anonymous namespace clashes as well.
    ({"a/A.h": "struct tBod3 { double x; };\n",
      "b/B.cpp": "#include \"a/A.h\"\nstruct tBod3 { float x; };\nvoid f() {}\n"},
     ["tBod3"]),
    # One name in two named namespaces, in anonymous namespaces, inside functions and
    # classes, forward declarations, enum classes, specialisations: all allowed.
    ({"a/A.h": "namespace A { class tX { }; }\nclass tY;\nenum class tZ { a, b };\n"
               "template <> struct std::hash<tY> { };\n",
      "b/B.h": "namespace B { class tX { }; }\nclass tW { struct tX { }; };\n",
      "c/C.cpp": "namespace { class tX { }; struct tY { }; }\nvoid f() { struct tW { int a; }; }\n"
                 "// class tW { };\nconst char *t = \"class tW { };\";\n"},
     []),
    # Nested namespaces qualify the name: A::B::tX twice clashes, A::tX beside it does not.
    ({"a/A.h": "namespace A { namespace B {\nclass tX : public tBase<int> { };\n} }\n",
      "b/B.h": "namespace A::B { class tX final { }; }\nnamespace A { class tX { }; }\n"},
     ["A::B::tX"]),
    # Tests, benchmarks and fuzz targets are not libraries of the program.
    ({"a/A.h": "class tX { };\n", "tests/a/ATest.cpp": "class tX { };\n", "bench/b.cpp": "class tX { };\n"},
     []),
]


def run(files):
    with tempfile.TemporaryDirectory() as root:
        for rel, text in files.items():
            path = os.path.join(root, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
        p = subprocess.run([sys.executable, SCRIPT, "--root", root], capture_output=True, text=True)
        return p.returncode, p.stdout


def main():
    failures = 0
    for number, (files, expected) in enumerate(CASES, 1):
        code, out = run(files)
        reported = sorted(line.split()[1] for line in out.splitlines() if line.startswith("class "))
        if reported != sorted(expected) or code != (1 if expected else 0):
            failures += 1
            print(f"case {number}: expected {expected} (exit {1 if expected else 0}), got {reported} "
                  f"(exit {code})\n{out}")
    print(f"{len(CASES) - failures} of {len(CASES)} cases passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
