#!/usr/bin/env bash
# The MIME type that the desktop entry opens is given to Hortana projects by their content,
# in a MIME database of its own built from the installed description: a project written by
# the program, a hand-built header, an old-generation drawing and an autosave copy (whose name
# ends in ".!prj") are projects; a shapefile's ".prj" projection file, text beside every
# shapefile, is not, and neither is an empty ".prj".
#   mime.sh <hortana.xml> <a project file written by the program>
set -u
xml="$1"
projekt="$2"
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
mkdir -p "$d/data/mime/packages" "$d/f"
cp "$xml" "$d/data/mime/packages/hortana.xml"
update-mime-database "$d/data/mime" >"$d/update.log" 2>&1 || { cat "$d/update.log"; fail "update-mime-database refuses the description"; }
typ() {
  XDG_DATA_HOME="$d/data" XDG_DATA_DIRS="$d/data:/usr/share" gio info -a standard::content-type "$1" 2>/dev/null |
    sed -n 's/^ *standard::content-type: //p'
}
cp "$projekt" "$d/f/zahrada.prj"
cp "$projekt" "$d/f/ABCDEFGH - zahrada.!prj"
printf 'PRJ\032\163\002\000\000\000\000' >"$d/f/rucne.prj"
printf 'PR\032\001\000' >"$d/f/stary.prj"
printf 'PROJCS["S-JTSK_Krovak_East_North",GEOGCS["GCS_S_JTSK",DATUM["D_S_JTSK"]]]' >"$d/f/parcely.prj"
: >"$d/f/prazdny.prj"
for f in zahrada.prj "ABCDEFGH - zahrada.!prj" rucne.prj stary.prj; do
  t=$(typ "$d/f/$f")
  [ "$t" = application/x-hortana-project ] || fail "$f is \"$t\", not a Hortana project"
done
for f in parcely.prj prazdny.prj; do
  t=$(typ "$d/f/$f")
  [ -n "$t" ] || fail "gio gives no type for $f"
  [ "$t" != application/x-hortana-project ] || fail "the shapefile's $f is taken for a Hortana project"
done
echo "projects known by their first bytes; a shapefile's projection file is $(typ "$d/f/parcely.prj")"
