#!/usr/bin/env bash
# cmake --install into a temporary prefix: the program, its data folder, the texture folder,
# the desktop entry, the MIME type of project files and the icon land under the prefix; the
# installed program, started from there under an X server without switches in an empty home,
# finds its data (its main window is its only window: no missing folder is reported), takes a
# second start's hand-off and ends with 0 on SIGTERM.
set -u
cmake_cmd="$1"
. "$(dirname "$0")/../common/projektovat.sh"
build="$2"
prefix=$(mktemp -d)
home=$(mktemp -d)
trap 'rm -rf "$prefix" "$home"' EXIT
fail() { echo "FAIL: $*"; [ -f "$home/out.log" ] && cat "$home/out.log"; exit 1; }
# cmake --install notes what it installed in the build folder's install_manifest.txt: one the
# test made goes with the test.
manifest="$build/install_manifest.txt"
[ -e "$manifest" ] || trap 'rm -rf "$prefix" "$home"; rm -f "$manifest"' EXIT
"$cmake_cmd" --install "$build" --prefix "$prefix" >"$home/install.log" 2>&1 || { cat "$home/install.log"; fail "cmake --install failed"; }
for f in bin/hortana share/hortana/Data/Dreviny.dat share/hortana/Textury \
         share/applications/hortana.desktop share/mime/packages/hortana.xml \
         share/icons/hicolor/scalable/apps/hortana.svg; do
  [ -e "$prefix/$f" ] || fail "missing under the prefix: $f"
done
[ -x "$prefix/bin/hortana" ] || fail "the installed program is not executable"
grep -q '^Exec=hortana' "$prefix/share/applications/hortana.desktop" || fail "the desktop entry starts no hortana"
grep -q 'application/x-hortana-project' "$prefix/share/applications/hortana.desktop" || fail "the desktop entry names no MIME type"
# The MIME type itself (projects known by their content) is tested by install_mime on this file.
cmp -s "$prefix/share/mime/packages/hortana.xml" "$(dirname "$0")/../../resources/linux/hortana.xml" ||
  fail "the installed MIME description differs from resources/linux/hortana.xml"

export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache"
unset QT_QPA_PLATFORM
# From another folder, so that nothing of the build is near.
(cd "$home" && exec "$prefix/bin/hortana") >"$home/out.log" 2>&1 &
pid=$!
hlavni=""
najdi_hlavni() { hlavni=$(xdotool search --onlyvisible --name '(^| - )Hortana$' 2>/dev/null | head -1); [ -n "$hlavni" ]; }
cekej_na_okno "$pid" najdi_hlavni || fail "the installed program showed no main window"
projektovat "$pid" || fail "the switch panel was not answered"
# A second start hands over to the running program and ends with 0: answered only once the
# running program is fully started and its event loop turns, so whatever its start still had
# to show is on the screen by then, however slow the machine.
(cd "$home" && exec "$prefix/bin/hortana") >"$home/second.log" 2>&1 ||
  { cat "$home/second.log"; fail "the second start of the installed program ended with $?"; }
kill -0 "$pid" 2>/dev/null || { wait "$pid"; fail "the installed program ended on its own with $?"; }
okna=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)
[ "$okna" = 1 ] || fail "$okna windows instead of the main window alone (a message about a missing folder?)"
kill -TERM "$pid"
cekej_na_konec "$pid"
wait "$pid"; rc=$?
[ "$rc" = 0 ] || fail "the installed program ended with $rc"
# It wrote nothing into the prefix (a user's files go to the home).
[ -z "$(find "$prefix" -newer "$home/install.log" -type f)" ] || fail "the program wrote into the prefix: $(find "$prefix" -newer "$home/install.log" -type f)"
echo "installed into a temporary prefix; the program ran from it and ended with 0"
