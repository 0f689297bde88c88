#!/usr/bin/env bash
# SIGTERM while a modal save dialog is open, through the real program: the dialog is
# cancelled, the save command returns to its live project, and only then does the program
# close as from its close button: it asks about the unsaved project, saves it under the name
# the user types, and ends with 0.
set -u
unset QT_QPA_PLATFORM
exe="$1"
sample="$2"
. "$(dirname "$0")/scenar.sh"
HORTANA_E2E=ukonceni timeout -k 5 60 "$exe" -D "$home/sample-data/"
rc=$?
[ "$rc" = 0 ] || fail "the program ended with $rc after SIGTERM"
grep -q "SIGTERM" "$home/out/dialogy.log" || fail "the save dialog never got the signal"
[ "$(grep -c '^soubor: ' "$home/out/dialogy.log")" = 2 ] || fail "the close did not go through the save question and a second save dialog"
[ -s "$HORTANA_E2E_SOUBOR" ] || fail "the project was not saved on the way out"
cat "$home/out/dialogy.log"
echo "SIGTERM in the save dialog: cancelled, closed, the project saved on the way out"
