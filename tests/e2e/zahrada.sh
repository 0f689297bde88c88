#!/usr/bin/env bash
# A garden drawn, saved and reopened through the real program by a scripted user: the first
# run draws (path, paved area, flower bed vertex by vertex; a drag undone and redone), saves
# "Zahrada.prj" through the save dialog and closes; the second starts with the file on its
# command line. The reopened element list must equal the saved one byte for byte.
set -u
unset QT_QPA_PLATFORM
exe="$1"
sample="$2"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
fail() { echo "FAIL: $*"; [ -f "$home/out/dialogy.log" ] && cat "$home/out/dialogy.log"; exit 1; }
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache"
cp -r "$sample" "$home/sample-data"
mkdir -p "$home/out" "$home/zahrady"
export HORTANA_E2E_VYSTUP="$home/out" HORTANA_E2E_SOUBOR="$home/zahrady/Zahrada.prj"
HORTANA_E2E=kresli timeout -k 5 60 "$exe" -D "$home/sample-data/" || fail "drawing and saving ended with $?"
[ -f "$HORTANA_E2E_SOUBOR" ] || fail "no Zahrada.prj"
HORTANA_E2E=kontrola timeout -k 5 60 "$exe" -D "$home/sample-data/" "$HORTANA_E2E_SOUBOR" || fail "reopening ended with $?"
cmp "$home/out/ulozeno.bin" "$home/out/znovu.bin" || fail "the reopened element list differs from the saved one"
echo "windows the program showed on the way:"
cat "$home/out/dialogy.log" 2>/dev/null

echo "garden: drawn, saved, reopened, element list identical ($(stat -c %s "$home/out/znovu.bin") bytes)"
