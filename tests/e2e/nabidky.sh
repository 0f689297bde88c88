#!/usr/bin/env bash
# The menu sweep through the real program: every action of the main window in a plan, a
# layout, a terrain and the two 3D windows of a sample project; see the scenario "nabidky".
set -u
unset QT_QPA_PLATFORM
exe="$1"
sample="$2"
. "$(dirname "$0")/scenar.sh"
# Actions that hand a file or an address to the desktop reach the noting opener instead.
zachytavat_otevirani
# The sample garden the build writes, holding every kind of element, from the private copy
# (the sweep saves it); NABIDKY_PROJEKT names another project, an empty one the archive's
# first sample.
projekt=${NABIDKY_PROJEKT-"$home/sample-data/Ukazka.prj"}
# No limit on the whole run, however busy the machine: the program's watchdog ends a run in
# which no action starts for HORTANA_HLIDAC seconds (300 by default), naming the last one.
# NABIDKY_GDB runs it under a debugger, e.g. NABIDKY_GDB="gdb -batch -ex run -ex 'thread apply all bt' --args".
HORTANA_E2E=nabidky eval "${NABIDKY_GDB:-}" '"$exe"' -D '"$home/sample-data/"' '${projekt:+"$projekt"}'
rc=$?
[ -f "$home/out/nabidky.log" ] && cat "$home/out/nabidky.log"
[ $rc = 0 ] || [ ! -f "$home/out/hlidac.log" ] || cat "$home/out/hlidac.log"
[ $rc = 0 ] || [ ! -f "$home/out/nabidky_posledni.txt" ] || echo "last action: $(cat "$home/out/nabidky_posledni.txt")"
[ $rc = 0 ] || fail "the menu sweep ended with $rc"
