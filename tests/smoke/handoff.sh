#!/usr/bin/env bash
# A second start while the program runs hands its command line over and ends at once
# without a window of its own; the first program keeps running and ends cleanly.
set -u
# A real window on the X server, whatever platform the caller chose for widget tests.
unset QT_QPA_PLATFORM
exe="$1"
. "$(dirname "$0")/../common/projektovat.sh"
sample="$2"
home=$(mktemp -d)
export HOME="$home"
export XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache"
okna() { xwininfo -root -tree 2>/dev/null | grep -cE '"([^"]* - )?Hortana"'; }
cp -r "$sample" "$home/sample-data"
# The news of this version count as seen, as after an earlier start: the test drives the main window.
echo 627 >"$home/sample-data/HTW.VER"
"$exe" -D "$home/sample-data/" >"$home/first.log" 2>&1 &
pid=$!
nejake_okno() { [ "$(okna)" -ge 1 ]; }
cekej_na_okno "$pid" nejake_okno || { echo "the first window did not appear"; cat "$home/first.log"; kill -9 "$pid"; exit 1; }
# The program takes a hand-off once its first show has ended with the switch panel.
projektovat "$pid" || { cat "$home/first.log"; kill -9 "$pid"; exit 1; }
pred=$(okna)
# Only switches: a file name would make the running program warn that it cannot find it.
# A start that hands off and ends is one step: only a hang reaches the watchdog's limit.
timeout -k 5 "$HLIDAC" "$exe" -D "$home/sample-data/" -Potlacit3D >"$home/second.log" 2>&1
rc=$?
[ "$rc" = 0 ] || { echo "the second start ended with $rc"; cat "$home/second.log"; kill -9 "$pid"; exit 1; }
# A third start is answered only once the running program's event loop has turned past the
# second one's hand-off: a window that hand-off opened is on the server by then, however slow
# the machine.
timeout -k 5 "$HLIDAC" "$exe" -D "$home/sample-data/" -Potlacit3D >"$home/third.log" 2>&1
rc=$?
[ "$rc" = 0 ] || { echo "the third start ended with $rc"; cat "$home/third.log"; kill -9 "$pid"; exit 1; }
n=$(okna)
[ "$n" = "$pred" ] || { echo "$n windows after the second start, $pred before"; kill -9 "$pid"; exit 1; }
kill -0 "$pid" 2>/dev/null || { echo "the first program ended"; exit 1; }
kill -TERM "$pid"
cekej_na_konec "$pid"
wait "$pid"; rc=$?
rm -rf "$home"
[ "$rc" = 0 ] || { echo "exit code $rc"; exit 1; }
echo "handoff: second start handed over, no new window, clean exit"
