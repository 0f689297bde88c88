#!/usr/bin/env bash
# Starts the program under the X server that xvfb-run gave us, waits until its main
# window is mapped, asks it to end with SIGTERM and expects a clean exit.
set -u
# A real window on the X server, whatever platform the caller chose for widget tests.
unset QT_QPA_PLATFORM
exe="$1"
. "$(dirname "$0")/../common/projektovat.sh"
sample="$2"
datadir=$(mktemp -d)
export HOME="$datadir"
export XDG_CONFIG_HOME="$datadir/config" XDG_DATA_HOME="$datadir/data" XDG_CACHE_HOME="$datadir/cache"
cp -r "$sample" "$datadir/sample-data"
# The news of this version count as seen, as after an earlier start: the test drives the main window.
echo 627 >"$datadir/sample-data/HTW.VER"
"$exe" -D "$datadir/sample-data/" >"$datadir/out.log" 2>&1 &
pid=$!
hlavni_okno() { xwininfo -root -tree 2>/dev/null | grep -qE '"([^"]* - )?Hortana"'; }
if ! cekej_na_okno "$pid" hlavni_okno; then
  echo "the main window did not appear"; cat "$datadir/out.log"; kill -9 "$pid" 2>/dev/null; exit 1
fi
projektovat "$pid" || { cat "$datadir/out.log"; kill -9 "$pid" 2>/dev/null; exit 1; }
kill -TERM "$pid"
cekej_na_konec "$pid"
wait "$pid"; rc=$?
cat "$datadir/out.log"
rm -rf "$datadir"
[ "$rc" = 0 ] || { echo "exit code $rc"; exit 1; }
echo "smoke: window shown, switch panel answered, clean exit"
