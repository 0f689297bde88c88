#!/usr/bin/env bash
# A second start while the program runs hands "Zahrada.prj" (named relative to the folder it
# was started in) to the running program and ends with code 0; the running program opens the
# file. What the running program opened shows in its list of recently used files, which it
# writes when it closes its projects at the end; the second start makes no window and writes
# nothing.
set -u
unset QT_QPA_PLATFORM
exe="$1"
. "$(dirname "$0")/../common/projektovat.sh"
helper="$2"
sample="$3"
. "$(dirname "$0")/scenar.sh"
# The news of this version count as seen, as after an earlier start: the test drives the main window.
echo 627 >"$home/sample-data/HTW.VER"
# A small real project with a plan window, written by the project's own writer.
QT_QPA_PLATFORM=offscreen "$helper" plan "$home/zahrady/Zahrada.prj" 20 || fail "the project was not written"

"$exe" -D "$home/sample-data/" >"$home/first.log" 2>&1 &
pid=$!
okna() { xwininfo -root -tree 2>/dev/null | grep -cE '"([^"]* - )?Hortana"'; }
nejake_okno() { [ "$(okna)" -ge 1 ]; }
cekej_na_okno "$pid" nejake_okno || fail "the first window did not appear"
projektovat "$pid" || fail "the switch panel was not answered"
pred=$(okna)

# The program listens before its event loop runs and takes a hand-off once its first show has
# ended with the switch panel.
(cd "$home/zahrady" && timeout -k 5 "$HLIDAC" "$exe" -D "$home/sample-data/" Zahrada.prj) >"$home/second.log" 2>&1
rc=$?
[ "$rc" = 0 ] || fail "the second start ended with $rc: $(cat "$home/second.log")"
[ "$(okna)" = "$pred" ] || fail "the second start showed a window of its own"
kill -0 "$pid" 2>/dev/null || fail "the first program ended"

kill -TERM "$pid"
cekej_na_konec "$pid"
wait "$pid"; rc=$?; pid=
[ "$rc" = 0 ] || fail "the first program ended with $rc"
grep -rqs -- "$home/zahrady/Zahrada.prj" "$home/config" || fail "the running program did not open the handed file"
echo "hand-off: the running program opened Zahrada.prj, the second start ended with 0"
