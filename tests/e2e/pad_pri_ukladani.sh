#!/usr/bin/env bash
# The program is killed (SIGKILL) at several moments while it saves a project of 100,000
# elements over an earlier version of the same file. After each kill the file must open and
# hold either the complete old or the complete new project.
set -u
helper="$1"
pocet="${2:-100000}"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cil="$dir/Zahrada.prj"
fail() { echo "FAIL: $*"; exit 1; }
# A limit on each step (a save, a read, a word from the helper) only a hang reaches.
hlidac=${HORTANA_HLIDAC:-300}

# The old and the new project, each saved whole once under the name the test uses (the file
# holds its own name); both must read back to the element lists they were made from. A
# save is deterministic, so a file equal to one of them byte for byte is that project.
for v in stary:0 novy:1; do
  n=${v%:*}
  timeout -k 5 "$hlidac" "$helper" uloz "$cil" "$pocet" "${v#*:}" "$dir/$n.bin" >"$dir/$n.log" || fail "the $n project was not saved"
  timeout -k 5 "$hlidac" "$helper" cti "$cil" "$dir/cteno.bin" || fail "the $n project does not open"
  cmp -s "$dir/cteno.bin" "$dir/$n.bin" || fail "the $n project does not read back to its element list"
  mv "$cil" "$dir/$n.prj"
done
cmp -s "$dir/stary.bin" "$dir/novy.bin" && fail "the two projects must differ"
ms=$(sed -n 's/^ulozeno \([0-9]*\) ms$/\1/p' "$dir/novy.log")
[ -n "$ms" ] || fail "no save time"
echo "one save of $pocet elements: $ms ms"

stare=0 nove=0
velikost_nove=$(stat -c %s "$dir/novy.prj")
# Whether the save being killed has reached a point: polled, so that the kill lands at that
# point of the save however fast or busy the machine is (no kill point is a time).
dosazeno() {
  case "$1" in
    zacatek) return 0 ;;
    # the temporary file has taken its first bytes
    zapis) [ -s "$cil.~tmp" ] ;;
    # the temporary file holds the whole new project: the backup and the renames follow
    prejmenovani) [ "$(stat -c %s "$cil.~tmp" 2>/dev/null || echo 0)" -ge "$velikost_nove" ] ||
      [ -e "$cil.~tmp-orig" ] || [ -e "$dir/Zahrada.bak" ] ;;
  esac
}
# Kill points: as the save starts, while the temporary file is written, once it is written
# whole (around the final renames), and after the save has said it has finished.
for bod in zacatek zapis prejmenovani hotovo; do
  rm -f "$dir"/Zahrada.*
  cp "$dir/stary.prj" "$cil"
  coproc UKL { exec "$helper" uloz "$cil" "$pocet" 1; }
  pid=$UKL_PID
  # The helper builds its project first, however long that takes on a busy machine; a
  # watchdog of HORTANA_HLIDAC seconds (300 by default) on each step ends only a hang.
  read -r -t "$hlidac" radek <&"${UKL[0]}" || fail "the save did not start (or no word in $hlidac s)"
  [ "$radek" = ukladam ] || fail "unexpected line: $radek"
  if [ "$bod" = hotovo ]; then
    read -r -t "$hlidac" radek <&"${UKL[0]}" || fail "the save ended without saying it had finished (or no word in $hlidac s)"
    case "$radek" in ulozeno*) ;; *) fail "unexpected line: $radek" ;; esac
  else
    # Should the save pass the point between two looks, the kill lands later in it; the file
    # must then be whole all the same.
    t0=$SECONDS
    while ! dosazeno "$bod" && kill -0 "$pid" 2>/dev/null; do
      [ $((SECONDS - t0)) -lt "$hlidac" ] || fail "the save did not reach the point '$bod' in $hlidac s (a hang)"
      sleep 0.002
    done
  fi
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  kde="after a kill at the point '$bod' of the save"
  [ -f "$cil" ] || fail "$kde the file is gone ($(ls "$dir"))"
  if cmp -s "$cil" "$dir/stary.prj"; then
    stare=$((stare + 1))
    [ "$bod" = hotovo ] && fail "$kde (the save had said it had finished) the file is the old project"
  elif cmp -s "$cil" "$dir/novy.prj"; then
    nove=$((nove + 1))
  else
    # Not byte-equal (a file that is not one of the two): it must still read back to one.
    timeout -k 5 "$hlidac" "$helper" cti "$cil" "$dir/cteno.bin" || fail "$kde the file does not open"
    if cmp -s "$dir/cteno.bin" "$dir/stary.bin"; then
      stare=$((stare + 1))
      [ "$bod" = hotovo ] && fail "$kde (the save had said it had finished) the file is the old project"
    elif cmp -s "$dir/cteno.bin" "$dir/novy.bin"; then
      nove=$((nove + 1))
    else
      fail "$kde the file is neither the old nor the new project"
    fi
  fi
done
echo "killed saves: $stare left the old project, $nove the new one"
# The kills must have landed both before and after the new file took the name; otherwise
# the test proved nothing. The save's start lies long before its renames, and the last kill
# waits for the save's own word that it has finished.
[ "$stare" -gt 0 ] || fail "no kill landed during the save"
[ "$nove" -gt 0 ] || fail "no save finished"
echo "crash safety: every killed save left a complete project"
