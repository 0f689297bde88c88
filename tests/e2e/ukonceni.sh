#!/usr/bin/env bash
# SIGTERM while a modal save dialog is open, through the real program: the dialog is
# cancelled and the save command returns to its live project; then the program ends by itself
# without asking anything: the changed project goes to an autosave copy, and the
# file the user saved before the change stays byte for byte as it was.
set -u
unset QT_QPA_PLATFORM
exe="$1"
sample="$2"
. "$(dirname "$0")/scenar.sh"
HORTANA_E2E=ukonceni "$exe" -D "$home/sample-data/"
rc=$?
konec=$(date +%s%3N)
[ "$rc" = 0 ] || fail "the program ended with $rc after SIGTERM"
grep -q "SIGTERM" "$home/out/dialogy.log" || fail "the save dialog never got the signal"
po=$(sed -n '/SIGTERM/,$p' "$home/out/dialogy.log" | tail -n +2)
[ -z "$po" ] || fail "windows were shown after the signal: $po"
signal=$(cat "$home/out/sigterm_ms.txt")
# It ended by itself with 0 (above), not killed: the scripted user kills nothing, and the
# watchdog of a run that hangs ends it with abort's status. How long it took is only told.
cmp -s "$HORTANA_E2E_SOUBOR" "$home/out/ulozeno.prj" || fail "the user's saved file changed"
mapfile -t kopie < <(find "$home" -name '*.!prj' -type f)
[ "${#kopie[@]}" = 1 ] || fail "${#kopie[@]} autosave copies instead of one: ${kopie[*]}"
[ -s "${kopie[0]}" ] || fail "the autosave copy is empty"
cmp -s "${kopie[0]}" "$HORTANA_E2E_SOUBOR" && fail "the autosave copy does not hold the change"
case "${kopie[0]}" in *" - Zahrada.!prj") ;; *) fail "the copy is not named after the project: ${kopie[0]}" ;; esac
cat "$home/out/dialogy.log"
echo "SIGTERM in the save dialog: ended in $((konec - signal)) ms without a question, the changes in ${kopie[0]##*/}"
