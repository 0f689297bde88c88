#!/usr/bin/env bash
# Whether the tests leave something in the build folder, where CTest runs them: "pred" notes
# every path below the folder (CTest's own Testing/ aside) before the first test starts, "po"
# lists what has come since once the last test has ended, and fails naming it. A test writes
# into a temporary folder of its own; the build alone writes here. Run by the fixture
# "slozka_sestaveni" (tests/CMakeLists.txt), which every test requires, so that it holds for
# any set of tests CTest runs and for any -j.
set -eu
rezim="$1"
koren="$2"
zaznam="$3"
vypis() { (cd "$koren" && find . -path ./Testing -prune -o -print | LC_ALL=C sort); }
case "$rezim" in
  pred)
    mkdir -p "$(dirname "$zaznam")"
    vypis >"$zaznam.novy"
    mv "$zaznam.novy" "$zaznam"
    ;;
  po)
    [ -f "$zaznam" ] || { echo "FAIL: no listing of the build folder from before the tests ($zaznam)"; exit 1; }
    nove=$(vypis | LC_ALL=C comm -13 "$zaznam" -)
    rm -f "$zaznam"
    if [ -n "$nove" ]; then
      echo "FAIL: the tests left these in the build folder $koren:"
      echo "$nove"
      exit 1
    fi
    echo "the tests left nothing in the build folder"
    ;;
  *) echo "usage: $0 pred|po <build folder> <listing file>"; exit 2 ;;
esac
