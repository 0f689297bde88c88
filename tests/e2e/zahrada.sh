#!/usr/bin/env bash
# A garden drawn through the real program by a scripted user: new project, working layer, a
# path, a paved area and a flower bed drawn vertex by vertex, one element dragged, the drag
# undone and redone (each step checked on the element list).
set -u
unset QT_QPA_PLATFORM
exe="$1"
sample="$2"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
fail() { echo "FAIL: $*"; [ -f "$home/out/dialogy.log" ] && cat "$home/out/dialogy.log"; exit 1; }
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache"
cp -r "$sample" "$home/sample-data"
mkdir -p "$home/out"
export HORTANA_E2E_VYSTUP="$home/out"
HORTANA_E2E=kresli timeout -k 5 60 "$exe" -D "$home/sample-data/" || fail "drawing ended with $?"
echo "windows the program showed on the way:"
cat "$home/out/dialogy.log" 2>/dev/null
echo "garden: drawn vertex by vertex, moved, undone, redone"
