#!/usr/bin/env bash
# A crashed session comes back through the real program. The first run saves Zahrada.prj,
# changes the project, lets the window's autosave handler write a copy and dies by SIGKILL;
# the copy is kept aside. The next start offers the copy, and two more put beside it, in the
# recovery dialog, whose every menu item, button and check box is clicked through the window
# (two of the clicks delete the two copies, checked against the folder); then "Pokračovat"
# and Yes: the recovered project is the copy byte for byte, carries the stored name, counts
# as changed, and Ctrl+S asks for a name. A further autosave writes the recovered copy again
# (no second copy of the same work); it and the close leave Zahrada.prj as it was saved, and
# the close removes the copy. A cancelled recovery keeps its copy.
set -u
unset QT_QPA_PLATFORM
exe="$1"
sample="$2"
. "$(dirname "$0")/scenar.sh"
kopie() { find "$home" -name '*.!prj' -type f | sort; }

# The installation was updated from 6.26: the first start shows the news of this version.
echo 626 >"$home/sample-data/HTW.VER"
HORTANA_E2E=obnova_pad "$exe" -D "$home/sample-data/"
rc=$?
[ "$rc" = 137 ] || fail "the first run ended with $rc instead of being killed"
cmp -s "$HORTANA_E2E_SOUBOR" "$home/out/ulozeno.prj" || fail "the saved file changed before the crash"
# The news of the new version show once and are noted as seen.
grep -q "^okno: Novinky v Hortaně" "$home/out/dialogy.log" || fail "the first start showed no news"
[ "$(tr -d '\r' <"$home/sample-data/HTW.VER")" = 627 ] || fail "HTW.VER does not hold the version seen"
mapfile -t k < <(kopie)
[ "${#k[@]}" = 1 ] || fail "${#k[@]} autosave copies after the crash: ${k[*]}"
cp "${k[0]}" "$home/out/kopie.prj"
case "${k[0]}" in *" - Zahrada.!prj") ;; *) fail "the copy is not named after the project: ${k[0]}" ;; esac
# Two more projects of the crashed run, for the recovery dialog's sweep to delete: their
# copies beside the first, each with whatever the crash left beside that one.
navic=("AAAAAAAA - Druha" "ZZZZZZZZ - Treti")
for n in "${navic[@]}"; do
  for f in "${k[0]}" "${k[0]}".*; do
    [ -e "$f" ] && cp "$f" "$(dirname "$f")/$n.!prj${f#"${k[0]}"}"
  done
done

HORTANA_E2E=obnova "$exe" -D "$home/sample-data/" || fail "the recovering run ended with $?"
grep -q "^okno: Obnova souborů automatického ukládání" "$home/out/dialogy.log" || fail "no recovery dialog"
# What each item of the dialog did, as the sweep clicked it (paths shortened to the file's name).
grep "^obnova: " "$home/out/dialogy.log" | sed "s|$home/[^ ]*/||g" | cut -c1-220
# The copies put beside the crashed one went, each through one of the dialog's own items.
[ "$(grep -c "^obnova: .*, Ano | " "$home/out/dialogy.log")" = "${#navic[@]}" ] ||
  fail "the recovery dialog's sweep did not delete the ${#navic[@]} copies beside the crashed one"
for n in "${navic[@]}"; do
  [ -e "$(dirname "${k[0]}")/$n.!prj" ] && fail "the copy $n.!prj is still on disk"
done
# Looked at as the menu sweep looks at its windows (it counts this class as met here).
grep -q "^zkontrolováno: TAutoLoadForm$" "$home/out/dialogy.log" || fail "the recovery dialog was not checked for fit and whole texts"
grep -qF "kopie: ${k[0]} * (" "$home/out/dialogy.log" || fail "the recovery dialog does not list ${k[0]}"
grep -q "^okno: .*Chcete nyní všechny označené soubory (celkem 1) načíst?" "$home/out/dialogy.log" ||
  fail "the dialog did not ask before opening"
# That one question, and no second one once the copy opens (the question whether to save
# belongs to the scenario's close).
[ "$(grep '^okno: .*?' "$home/out/dialogy.log" | grep -vc 'není uložen')" = 1 ] ||
  fail "the recovery asked more than once: $(grep '^okno: .*?' "$home/out/dialogy.log")"
grep -q "^soubor: .* | Storno" "$home/out/dialogy.log" || fail "Ctrl+S did not open the save dialog"
[ "$(grep -c "^okno: Novinky v Hortaně" "$home/out/dialogy.log")" = 1 ] || fail "the news came again"
# The recovered project written again is the copy, byte for byte.
cmp "$home/out/obnoveno.prj" "$home/out/kopie.prj" || fail "the recovered project differs from its copy"
cmp -s "$home/out/obnoveno.bin" "$home/out/pred_padem.bin" || fail "the recovered element list differs from the one before the crash"
cmp -s "$HORTANA_E2E_SOUBOR" "$home/out/ulozeno.prj" || fail "Zahrada.prj changed during the recovery"
mapfile -t zbyle < <(kopie)
[ "${#zbyle[@]}" = 0 ] || fail "copies left after the close: ${zbyle[*]}"
echo "recovered from ${k[0]##*/}, further autosave into $(sed 's|.*/||' "$home/out/dalsi_kopie.txt"), gone at the close"

# A cancelled recovery opens nothing and keeps the copy.
rm -f "$HORTANA_E2E_SOUBOR" "$home/out/dialogy.log"
HORTANA_E2E=obnova_pad "$exe" -D "$home/sample-data/"
mapfile -t k < <(kopie)
[ "${#k[@]}" = 1 ] || fail "${#k[@]} autosave copies after the second crash"
cp "${k[0]}" "$home/out/kopie2.prj"
HORTANA_E2E=obnova_storno "$exe" -D "$home/sample-data/" || fail "the cancelled recovery ended with $?"
grep -q "^okno: Obnova souborů automatického ukládání" "$home/out/dialogy.log" || fail "no recovery dialog the second time"
cmp -s "${k[0]}" "$home/out/kopie2.prj" || fail "the copy changed or went after a cancelled recovery"
cat "$home/out/dialogy.log"
echo "recovery: the crashed project came back whole; Storno kept its copy"
