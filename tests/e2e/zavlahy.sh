#!/usr/bin/env bash
# Irrigation through the real program by a scripted user: a sprinkler model added to the
# catalogue, a sprinkler taking it, a pipe from it, the section given a colour, the bill of
# materials printed to PDF from its preview, the project saved; the second start opens the
# file. pdftotext must find the report's title, the sprinkler's row and the three "Celkem:"
# rows with the sums counted from the elements; the reopened element list must equal the saved
# one byte for byte.
set -u
unset QT_QPA_PLATFORM
exe="$1"
sample="$2"
. "$(dirname "$0")/scenar.sh"
zachytavat_otevirani

HORTANA_E2E=zavlahy "$exe" -D "$home/sample-data/" || fail "the irrigation run ended with $?"
pdf="$home/out/Zavlahy.pdf"
[ -f "$pdf" ] || fail "no PDF of the bill of materials"
pdftotext -layout "$pdf" "$home/out/zavlahy.txt" || fail "pdftotext cannot read the PDF"
python3 - "$home/out/ocekavano.txt" "$home/out/zavlahy.txt" <<'PY' || fail "the PDF lacks rows of the bill: $(cat "$home/out/zavlahy.txt")"
import re, sys
text = open(sys.argv[2], encoding='utf-8').read()
ok = True
for radek in open(sys.argv[1], encoding='utf-8'):
    slova = radek.rstrip('\n').split('\t')
    if not re.search(r'\s+'.join(re.escape(s) for s in slova), text):
        print('missing:', slova)
        ok = False
sys.exit(0 if ok else 1)
PY
echo "PDF of the bill: every expected row found"

HORTANA_E2E=kontrola "$exe" -D "$home/sample-data/" "$HORTANA_E2E_SOUBOR" || fail "reopening ended with $?"
cmp "$home/out/ulozeno.bin" "$home/out/znovu.bin" || fail "the reopened element list differs from the saved one"
echo "windows the program showed on the way:"
cat "$home/out/dialogy.log" 2>/dev/null
echo "irrigation: printed, saved, reopened, element list identical ($(stat -c %s "$home/out/znovu.bin") bytes)"
