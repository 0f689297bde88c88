#!/usr/bin/env bash
# A garden drawn, saved and reopened through the real program by a scripted user: the first
# run plants (a tree and a clipped hedge of 0.84 m through their tools, dialogs and the plant picker),
# draws (path, paved area with a hatching picked by name, flower bed vertex by vertex; a drag
# undone and redone; a fence, a building with a window, a bench, a text with a leader and a
# dimension through their tools and dialogs; the tree seen in a perspective window where the
# hand projection puts it; a terrain of four points with contours, switched on from a
# perspective window into its pixels), lays the garden out on a print layout with a
# title block, the plant legend and a north arrow exported to PDF (its texts at their heights, the
# hedge at its width), saves the plant list, the
# flowering overview and the list of all elements as spreadsheets, saves "Zahrada.prj" through the save dialog and closes; the second
# starts with the file on its command line. The reopened element list must equal the saved one byte for byte, and the
# plant table, plant numbers and labels must be the ones saved.
set -u
unset QT_QPA_PLATFORM
exe="$1"
sample="$2"
. "$(dirname "$0")/scenar.sh"
# Exported files go to the noting opener; the spreadsheets are written to the home's tmp
# and opened from there.
zachytavat_otevirani

HORTANA_E2E=kresli "$exe" -D "$home/sample-data/" || fail "drawing and saving ended with $?"
[ -f "$HORTANA_E2E_SOUBOR" ] || fail "no Zahrada.prj"

# The layout's PDF: the sheet's size, and the tree's label as the plan shows it.
pdf="$home/out/Zahrada.pdf"
read -r sirka vyska <"$home/out/list.txt"
strana=$(pdfinfo "$pdf" | sed -n 's/^Page size: *\([0-9.]*\) x \([0-9.]*\) pts.*/\1 \2/p')
[ -n "$strana" ] || fail "pdfinfo reads no page size: $(pdfinfo "$pdf" 2>&1)"
python3 - "$strana" "$sirka" "$vyska" <<'PY' || fail "the PDF page is $strana pt, the layout's sheet $sirka x $vyska mm"
import sys
w, h = map(float, sys.argv[1].split())
sw, sh = float(sys.argv[2]) / 25.4 * 72, float(sys.argv[3]) / 25.4 * 72
sys.exit(0 if abs(w - sw) <= 1 and abs(h - sh) <= 1 else 1)
PY
text=$(pdftotext -layout "$pdf" -)
popisek=$(head -1 "$home/out/popisky.txt")
[ -n "$popisek" ] || fail "the tree has no label"
grep -qwF -- "$popisek" <<<"$text" || fail "pdftotext does not find the tree's label \"$popisek\" in: $text"
grep -q "^file://.*Zahrada.pdf$" "$home/out/otevreno.log" || fail "the PDF was not handed to the opener"
# The layout's plant legend: each placed plant's name on a line with its count.
while IFS=$'\t' read -r nazev pocet; do
  grep -qE -- "$nazev .* $pocet ks" <<<"$text" || fail "the legend in the PDF has no line \"$nazev ... $pocet ks\" in: $text"
done <"$home/out/pocty.txt"
echo "PDF: page $strana pt, the tree's label \"$popisek\" and the legend's names and counts found in its text"
# The program checked the sheet's text heights and the clipped hedge's width itself.
echo "PDF text heights (pt):"
cat "$home/out/vysky_textu.txt"

# The spreadsheets handed to the opener, told apart by their headings: the plant list (one
# row per placed plant with its count, new plus existing: the tree, the row planting's box and
# the bed's perennial), the flowering overview (the bed's perennial with its months) and the
# list of all elements (a row per element; the building with its window, the typed text).
xlsx=$(sed -n 's|^file://\(.*\.xlsx\)$|\1|p' "$home/out/otevreno.log")
[ -n "$xlsx" ] || fail "no spreadsheet was handed to the opener: $(cat "$home/out/otevreno.log")"
/usr/bin/python3 - "$home/out/pocty.txt" "$home/out/prvku.txt" $xlsx <<'PY' || fail "the spreadsheets' rows do not show the garden"
import sys, openpyxl
ocekavane = {}
for l in open(sys.argv[1], encoding='utf-8'):
    nazev, pocet = l.rstrip('\n').split('\t')
    ocekavane[nazev] = int(pocet)
prvku = int(open(sys.argv[2]).read())
listy = {}
for soubor in sys.argv[3:]:
    ws = openpyxl.load_workbook(soubor).active
    radky = list(ws.iter_rows(values_only=True))
    hlavicka = radky[0]
    druh = 'rostliny' if 'Vědecký název rostliny' in hlavicka else 'kveteni' if '12.' in hlavicka else 'prvky' if hlavicka[0] == 'Prvek' else None
    assert druh and druh not in listy, f'unknown or repeated spreadsheet {soubor}: {hlavicka}'
    listy[druh] = radky[1:]
assert set(listy) == {'rostliny', 'kveteni', 'prvky'}, f'spreadsheets found: {sorted(listy)}'
soucty = {}
for r in listy['rostliny']:
    if len(r) > 4 and r[1]:
        soucty[r[1]] = soucty.get(r[1], 0) + (r[3] or 0) + (r[4] or 0)
print('plant list:', soucty, 'placed:', ocekavane)
assert soucty == ocekavane and len(ocekavane) == 3 and all(v > 0 for v in ocekavane.values())
kvete = {r[1]: [m + 1 for m, x in enumerate(r[4:16]) if x] for r in listy['kveteni'] if r[1]}
print('flowering:', kvete)
assert 'Echinacea purpurea' in kvete and kvete['Echinacea purpurea'] and set(kvete) <= set(ocekavane)
prvky = [r for r in listy['prvky'] if r[0]]
print('all elements:', len(prvky), 'rows for', prvku, 'elements')
assert len(prvky) == prvku
def radek(nazev):
    v = [r for r in prvky if r[0] == nazev]
    assert len(v) == 1, f'{len(v)} rows of {nazev}'
    return ' '.join(str(x) for x in v[0] if x is not None)
assert 'Objekty na stěnách: 1' in radek('Stavba')
assert 'Posezeni pod lipou' in radek('Text')
for nazev in ('Oplocení', 'Lavička', 'Kóta'):
    radek(nazev)
for rostlina in ocekavane:
    assert any(rostlina in ' '.join(str(x) for x in r if x is not None) for r in prvky), f'no row names {rostlina}'
PY

HORTANA_E2E=kontrola "$exe" -D "$home/sample-data/" "$HORTANA_E2E_SOUBOR" || fail "reopening ended with $?"
cmp "$home/out/ulozeno.bin" "$home/out/znovu.bin" || fail "the reopened element list differs from the saved one"
# Each start seeds the generator anew: the first rock of the second session is not the first
# session's rock again.
[ -s "$home/out/kamen_kresli.txt" ] && [ -s "$home/out/kamen_kontrola.txt" ] || fail "the sessions wrote no rock seeds"
! cmp -s "$home/out/kamen_kresli.txt" "$home/out/kamen_kontrola.txt" ||
  fail "both sessions' first rocks have the seed $(cat "$home/out/kamen_kresli.txt")"
for rostlina in "Tilia cordata" "Buxus sempervirens" "Echinacea purpurea"; do
  grep -q "^cislo [0-9]* [1-9][0-9]* \"$rostlina" "$home/out/rostliny_ulozeno.txt" ||
    fail "$rostlina has no number in the plant table: $(cat "$home/out/rostliny_ulozeno.txt")"
done
diff "$home/out/rostliny_ulozeno.txt" "$home/out/rostliny_znovu.txt" ||
  fail "the reopened plant table, numbers or labels differ from the saved ones"
echo "plants:"
cat "$home/out/rostliny_znovu.txt"
echo "windows the program showed on the way:"
cat "$home/out/dialogy.log" 2>/dev/null

echo "garden: drawn, saved, reopened, element list identical ($(stat -c %s "$home/out/znovu.bin") bytes)"
