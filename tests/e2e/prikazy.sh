#!/usr/bin/env bash
# The command sweep through the real program in one window kind ($3) of the sample garden;
# see pruchod_prikazu.cpp. Before each run the sweep writes the window kind, selection and
# command to out/prikazy_<okno>_posledni.txt (and a line of out/prikazy_<okno>_prubeh.log), so
# a crash or a hang names them; a run after which nothing finishes for the watchdog's limit
# (HORTANA_HLIDAC seconds, 300 by default) ends the program. PRIKAZY_GDB runs it under a
# debugger, e.g. PRIKAZY_GDB="gdb -batch -ex run -ex 'thread apply all bt' --args".
set -u
unset QT_QPA_PLATFORM
exe="$1"
sample="$2"
. "$(dirname "$0")/scenar.sh"
# Actions that hand a file or an address to the desktop reach the noting opener instead.
zachytavat_otevirani
export PRIKAZY_NEOPRAVENO="$(dirname "$0")/prikazy_neopraveno.txt" ZPET_NEOPRAVENO="$(dirname "$0")/zpet_neopraveno.txt"
HORTANA_E2E=prikazy HORTANA_E2E_OKNO="$3" eval "${PRIKAZY_GDB:-}" '"$exe"' -D '"$home/sample-data/"' '"$home/sample-data/Ukazka.prj"'
rc=$?
[ -f "$home/out/prikazy_$3.log" ] && cat "$home/out/prikazy_$3.log"
[ $rc = 0 ] || [ ! -f "$home/out/hlidac.log" ] || cat "$home/out/hlidac.log"
[ $rc = 0 ] || [ ! -f "$home/out/prikazy_$3_posledni.txt" ] || echo "last run (window kind | selection | command): $(cat "$home/out/prikazy_$3_posledni.txt")"
[ $rc = 0 ] || fail "the command sweep in the window kind $3 ended with $rc"
