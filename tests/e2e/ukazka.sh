#!/usr/bin/env bash
# A sample project of the archive the build makes, opened from the file menu of the real
# program through the welcome screen. Before it, the start's switch panel opens the plant quiz
# in learning mode ("Učit se") and comes back once the quiz is closed.
set -u
unset QT_QPA_PLATFORM
exe="$1"
sample="$2"
. "$(dirname "$0")/scenar.sh"
HORTANA_E2E=ukazka timeout -k 5 60 "$exe" -D "$home/sample-data/" || fail "opening a sample ended with $?"
grep -q "^ukázka: Dvorek.prj | Dvorek se zpevněnou plochou" "$home/out/dialogy.log" || fail "the samples are not offered with their descriptions"
grep -q "^okno: Poznávání rostlin | výuka$" "$home/out/dialogy.log" || fail "the switch panel did not open the quiz in learning mode"
[ "$(grep -c "^okno: Hortana - přepínací panel$" "$home/out/dialogy.log")" = 2 ] || fail "the switch panel was not shown again after the quiz"
cat "$home/out/dialogy.log"
