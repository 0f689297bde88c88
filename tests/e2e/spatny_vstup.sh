#!/usr/bin/env bash
# Bad input on the way, through the real program: a project cut in the middle of its element
# list, opened from the menu, gives the question with the stream's message and stays as it
# was on disk. In the same run a drawing of the older format, converted, is saved
# beside the old file, which stays as it was. Garbage of the program's own clipboard type
# pasted into the plan inserts nothing and the program goes on.
set -u
unset QT_QPA_PLATFORM
exe="$1"
helper="$2"
sample="$3"
. "$(dirname "$0")/scenar.sh"
# A small real project with a plan window, and its element-list stream.
QT_QPA_PLATFORM=offscreen "$helper" plan "$HORTANA_E2E_SOUBOR" 20 "$home/out/ulozeno.bin" || fail "the project was not written"

# The saved file cut in the middle of its element list, opened from the menu.
mkdir -p "$home/poskozeny"
python3 - "$HORTANA_E2E_SOUBOR" "$home/out/ulozeno.bin" "$home/poskozeny/Zahrada.prj" <<'PY' || fail "the element list is not in the file"
import sys
soubor, seznam, cil = (open(sys.argv[1], 'rb').read(), open(sys.argv[2], 'rb').read(), sys.argv[3])
i = soubor.find(seznam)
assert i >= 0
open(cil, 'wb').write(soubor[:i + len(seznam) // 2])
PY
cp "$home/poskozeny/Zahrada.prj" "$home/out/poskozeny.kopie"
# A drawing of the older format: its header, a drawing block with the scale 1 : 500, the
# title "Zahrada" and a layer "Stromy", and no element records.
mkdir -p "$home/stare"
python3 - "$home/stare/STARY.PRJ" <<'PY'
import struct, sys
blok = bytearray(1080)
struct.pack_into('<h', blok, 25, 500)
for o, t in ((27, b'Zahrada'), (362, b'Stromy')):
    blok[o] = len(t)
    blok[o + 1:o + 1 + len(t)] = t
open(sys.argv[1], 'wb').write(b'PR\x1a' + struct.pack('<HHB', 1088, 200, 0) + bytes(blok))
PY
cp "$home/stare/STARY.PRJ" "$home/out/stary.kopie"
rm -f "$home/out/dialogy.log"
HORTANA_E2E=poskozeny HORTANA_E2E_SOUBOR="$home/poskozeny/Zahrada.prj" \
  HORTANA_E2E_STARY="$home/stare/STARY.PRJ" "$exe" -D "$home/sample-data/" ||
  fail "opening the damaged project ended with $?"
cmp -s "$home/poskozeny/Zahrada.prj" "$home/out/poskozeny.kopie" || fail "the damaged project changed on disk"
cmp -s "$home/stare/STARY.PRJ" "$home/out/stary.kopie" || fail "the old drawing changed on disk"
[ -e "$home/stare/STARY.bak" ] && fail "a backup copy of the old drawing was written: the converted project was saved over it"
for f in "Převedený STARY.PRJ" "Převedený STARY (2).PRJ"; do [ -s "$home/stare/$f" ] || fail "the converted drawing was not saved as \"$f\""; done
cat "$home/out/dialogy.log"

# Garbage of the program's own clipboard type pasted into the plan.
rm -f "$home/out/dialogy.log"
HORTANA_E2E=schranka "$exe" -D "$home/sample-data/" || fail "the garbage paste ended with $?"
cat "$home/out/dialogy.log" 2>/dev/null
echo "bad input: the damaged project asked and stayed on disk; the old drawing was converted beside itself; the garbage paste inserted nothing"
