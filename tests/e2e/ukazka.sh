#!/usr/bin/env bash
# A sample project of the archive the build makes, opened from the file menu of the real
# program through the welcome screen. Before it, the start's switch panel opens the plant quiz
# in learning mode ("Učit se") and comes back once the quiz is closed.
set -u
unset QT_QPA_PLATFORM
exe="$1"
sample="$2"
. "$(dirname "$0")/scenar.sh"
HORTANA_E2E=ukazka "$exe" -D "$home/sample-data/" || fail "opening a sample ended with $?"
grep -q "^ukázka: Dvorek.prj | Dvorek se zpevněnou plochou" "$home/out/dialogy.log" || fail "the samples are not offered with their descriptions"
grep -q "^zkontrolováno: TUvodniObrazovkaForm$" "$home/out/dialogy.log" || fail "the welcome screen was not checked for fit and whole texts"
grep -q "^okno: Poznávání rostlin | výuka$" "$home/out/dialogy.log" || fail "the switch panel did not open the quiz in learning mode"
[ "$(grep -c "^okno: Hortana - přepínací panel$" "$home/out/dialogy.log")" = 2 ] || fail "the switch panel was not shown again after the quiz"
cat "$home/out/dialogy.log"

# The sample garden of the sample data folder, opened from the command line: no window on the
# way, every kind in it, saved through the program under another name; that file opened and
# saved in place must keep every byte, and the element list read from either file must be the
# same. (The build's file names its own place and the build's window size, so it is compared
# by its element list.)
zahrada="$home/sample-data/Ukazka.prj"
ulozena="$home/zahrady/Zahrada.prj"
[ -f "$zahrada" ] || fail "no sample garden in the sample data folder"
for kolo in 1 2; do
  rm -f "$home/out/dialogy.log"
  otevrit=$([ $kolo = 1 ] && echo "$zahrada" || echo "$ulozena")
  [ $kolo = 2 ] && cp "$ulozena" "$home/zahrady/ulozena_poprve.prj"
  HORTANA_E2E=zahrada_ukazka HORTANA_E2E_SOUBOR="$otevrit" HORTANA_E2E_ULOZIT="$ulozena" \
    "$exe" -D "$home/sample-data/" "$otevrit" || fail "the sample garden ($kolo) ended with $?"
  zpravy=$(grep -v "^okno: Hortana - přepínací panel$" "$home/out/dialogy.log" 2>/dev/null)
  [ -z "$zpravy" ] || fail "opening the sample garden ($kolo) showed: $zpravy"
  mv "$home/out/seznam.bin" "$home/out/seznam$kolo.bin"
done
cmp "$home/zahrady/ulozena_poprve.prj" "$ulozena" || fail "the saved sample garden, reopened and saved, changed"
cmp "$home/out/seznam1.bin" "$home/out/seznam2.bin" || fail "the element list of the saved sample garden differs from the sample's"
echo "sample garden opened, saved and reopened byte for byte"
